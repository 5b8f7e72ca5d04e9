/*
 * Checks the parts of the web code that need no connection: escaping, address checks, joining, and
 * reading endpoints and limits from settings. Settings objects are local to each test, and a
 * LogCapture shows that refused values are reported as well as ignored.
 */
#include "platform/net/HttpEndpoint.h"
#include "platform/net/HttpLimits.h"
#include "platform/net/UrlEncoding.h"

#include "platform/base/Log.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct EscapeCase {
    const char*         text;
    const char*         escaped;
};

// The cases cover empty text, text that stays as it is, reserved characters and bytes above 127.
// "%" itself must be escaped, or the text couldn't be decoded unambiguously.
class UrlEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(UrlEscape, KeepsOnlyUnreservedBytes) {
    EXPECT_EQ(UrlEncoding::Escape(GetParam().text), GetParam().escaped);
}

INSTANTIATE_TEST_SUITE_P(Cases, UrlEscape, ::testing::Values(
    EscapeCase{"", ""},
    EscapeCase{"AZaz09-._~", "AZaz09-._~"},
    EscapeCase{"a b", "a%20b"},                    // a space is %20, never "+"
    EscapeCase{"a+b&c=d/e?f#g%", "a%2Bb%26c%3Dd%2Fe%3Ff%23g%25"},
    EscapeCase{"\xC3\xA9", "%C3%A9"}));           // UTF-8 bytes one by one

TEST(UrlEncoding, FormBodyKeepsTheFieldOrder) {
    // Out of alphabetical order on purpose, with a space to escape and an empty value that keeps
    // its "=".
    const std::vector<FormField> fields{{"b", "2"}, {"a", "1 1"}, {"c", ""}};
    EXPECT_EQ(UrlEncoding::FormBody(fields), "b=2&a=1%201&c=");
    EXPECT_EQ(UrlEncoding::FormBody({}), "");
}

struct AddressCase {
    const char*         address;
    bool                valid;
};

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, NeedsHttpOrHttpsAndAHost) {
    EXPECT_EQ(HttpEndpoint::IsWebAddress(GetParam().address), GetParam().valid) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Cases, WebAddress, ::testing::Values(
    AddressCase{"http://example.org", true},
    AddressCase{"HTTPS://example.org:8443/path?q", true},
    AddressCase{"https://", false},
    AddressCase{"https:///path", false},
    AddressCase{"ftp://example.org", false},
    AddressCase{"file:///etc/passwd", false},
    AddressCase{"example.org", false},
    AddressCase{"http://exa mple.org", false}));

TEST(HttpEndpoint, ComesFromTheSettingsElseTheFallback) {
    Settings settings;
    settings.Set("net.rewardServer", "http://127.0.0.1:8080");
    EXPECT_EQ(HttpEndpoint::FromSettings(settings, "net.rewardServer", "http://fallback"), "http://127.0.0.1:8080");
    EXPECT_EQ(HttpEndpoint::FromSettings(settings, "net.other", "https://fallback.example"), "https://fallback.example");
    // Made after the two good lookups, so it captures just the failing ones below.
    LogCapture log;
    settings.Set("net.broken", "javascript:alert(1)");
    // A value that is set but unusable gives no endpoint, even with a good fallback at hand; the
    // fallback serves only a missing setting.
    EXPECT_FALSE(HttpEndpoint::FromSettings(settings, "net.broken", "https://fallback.example").has_value());
    EXPECT_FALSE(HttpEndpoint::FromSettings(settings, "net.missing").has_value());
    EXPECT_TRUE(log.Contains("net.broken"));
    EXPECT_TRUE(log.Contains("net.missing"));
}

// One slash results whether both sides bring one or neither does.
TEST(HttpEndpoint, JoinPutsOneSlashBetween) {
    EXPECT_EQ(HttpEndpoint::Join("http://h:1/", "/a/b.json"), "http://h:1/a/b.json");
    EXPECT_EQ(HttpEndpoint::Join("http://h:1", "a"), "http://h:1/a");
}

// Values are judged one by one: 2.5 and 4096 are taken although -1 and 99 beside them are refused.
TEST(HttpLimits, SettingsOverrideAndBadValuesKeepTheDefaults) {
    Settings settings;
    settings.Set(HttpLimits::kConnectTimeoutSetting, "2.5");
    settings.Set(HttpLimits::kTotalTimeoutSetting, "-1");
    settings.Set(HttpLimits::kMaxBodyBytesSetting, "4096");
    settings.Set(HttpLimits::kMaxRedirectsSetting, "99");
    LogCapture log;
    const HttpLimits limits = HttpLimits::FromSettings(settings);
    // Default-constructed for comparison, so the test needn't repeat the default numbers.
    const HttpLimits defaults;
    EXPECT_FLOAT_EQ(limits.connectTimeoutSeconds, 2.5f);
    EXPECT_FLOAT_EQ(limits.totalTimeoutSeconds, defaults.totalTimeoutSeconds);
    EXPECT_EQ(limits.maxBodyBytes, 4096u);
    EXPECT_EQ(limits.maxRedirects, defaults.maxRedirects);
    EXPECT_TRUE(log.Contains(HttpLimits::kTotalTimeoutSetting));
    EXPECT_TRUE(log.Contains(HttpLimits::kMaxRedirectsSetting));
}

}  // namespace
}  // namespace platform
