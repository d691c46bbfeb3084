/*
 * Checks clsHashLealtad: the hash is the upper-case hex HMAC-SHA256 of the text's Windows-1252
 * bytes, keyed by the LlaveLealtad setting or by a key given to the constructor. Construction
 * throws FaltaConfiguracionLealtad when there is no usable key, and Prefijo reads the
 * PrefijoLealtad setting.
 */
#include <gtest/gtest.h>

#include "platform/Settings.h"
#include "platform/clsHashLealtad.h"
#include "TempEnvironment.h"

TEST(HashLealtad, IsTheUpperCaseHmacSha256OfTheWindows1252BytesWithTheKeyOfTheSettings)
{
    TempEnvironment environment;
    ASSERT_TRUE(Settings::write("LlaveLealtad", "Jefe"));
    // RFC 4231, test case 2.
    EXPECT_EQ(clsHashLealtad().CalcularHash("what do ya want for nothing?"),
              "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843");
    // One byte per character: "€Ñ" is 80 D1, the key "ñ" is F1.
    EXPECT_EQ(clsHashLealtad().CalcularHash(QStringLiteral("€Ñ")),
              "E9CBA222859D7B37ABDD42413334D62B737781288DECABA145428C6EC7D9FEBB");
    // A key passed to the constructor is used instead of the "Jefe" setting, and it is also
    // encoded as one byte per character.
    EXPECT_EQ(clsHashLealtad(QStringLiteral("ñ")).CalcularHash("x"),
              "89135DB25051BCC9A54DE45CA14CDA24CCA7E5EB12A3C14F2E4AE562B90FD797");
}

TEST(HashLealtad, CannotBeCreatedWithoutAKeyAndThePrefixIsASetting)
{
    TempEnvironment environment;
    EXPECT_THROW(clsHashLealtad(), FaltaConfiguracionLealtad);
    ASSERT_TRUE(Settings::write("LlaveLealtad", ""));
    // A key setting that is present but empty is treated the same as one that is missing.
    EXPECT_THROW(clsHashLealtad(), FaltaConfiguracionLealtad);
    // A null key passed directly is refused as well, even when no setting applies.
    EXPECT_THROW(clsHashLealtad{QString()}, FaltaConfiguracionLealtad);
    // Prefijo needs no key, and it returns an empty string while PrefijoLealtad is unset.
    EXPECT_EQ(clsHashLealtad::Prefijo(), "");
    ASSERT_TRUE(Settings::write("PrefijoLealtad", "AbC1"));
    EXPECT_EQ(clsHashLealtad::Prefijo(), "AbC1");
}
