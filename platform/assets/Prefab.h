#pragma once

#include "platform/assets/Json.h"

#include <memory>
#include <string>

namespace platform {

// A template: a JSON object tree of game objects with their components and fields. Instantiate
// makes live copies of it.
//   { "name": "Player", "tag": "Player", "layer": "Player", "active": true,
//     "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//     "components": [ { "type": "Rigidbody", "enabled": true, "isKinematic": true } ],
//     "children": [ { ... }, { "template": "Model/Weapon/y1h", "name": "Weapon" } ] }
class Prefab {
public:
                        Prefab(std::string name, std::string path, Json root);

    const std::string&  Name() const { return name; }
    const std::string&  Path() const { return path; }
    const Json&         Root() const { return root; }

private:
    std::string         name;
    std::string         path;
    Json                root;
};

using PrefabRef = std::shared_ptr<const Prefab>;

}  // namespace platform
