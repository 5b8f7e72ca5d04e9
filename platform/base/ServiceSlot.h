#pragma once

#include <memory>

namespace platform {

// The storage behind a platform service's Current/Install pair: the installed implementation,
// or a Local one made on first use. One slot per service type for the whole process.
template <typename Service, typename Local>
class ServiceSlot {
public:
    static Service&     Current() {
                            std::unique_ptr<Service>& current = Slot();
                            if (!current) {
                                current = std::make_unique<Local>();
                            }
                            return *current;
                        }
    static void         Install(std::unique_ptr<Service> service) { Slot() = std::move(service); }

private:
    static std::unique_ptr<Service>& Slot() {
                            static std::unique_ptr<Service> current;
                            return current;
                        }
};

}  // namespace platform
