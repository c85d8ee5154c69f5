/*
 * Exercises the access-key functions, the drawn codes, the field validators, the municipality
 * lookups and the XML text helpers. Keys are written out field by field and closed by ComDigito,
 * which uses the library's own check-digit function; that function is pinned separately with sums
 * worked by hand. Invalid keys sit in a parameterized table where, as far as possible, one rule
 * alone is broken. The country, service and municipality tests depend on the contents of the real
 * tables, so a change to those tables can change the expected values.
 */
#include "dfe/util/core/dfe_util.h"

#include <gtest/gtest.h>

#include <set>

#include "dfe/base/core/dfe_exception.h"
#include "platform/fxutil/cpf_cnpj.h"

namespace dfe::util {
namespace {

// The two check digits come from the platform's function, so only the twelve-character base is
// fixed here.
QString CNPJAlfa() {
    return QStringLiteral("12ABC34501DE") +
           platform::fxutil::CalcularDigitosCNPJ(QStringLiteral("12ABC34501DE"));
}

// Replaces the last character so that the key has the right check digit.
QString ComDigito(const QString& chave43) {
    int d = 0;
    EXPECT_TRUE(CalcularDigitoChaveAcesso(chave43, d));
    // The digit is appended, so the argument must be the first 43 characters, without a check
    // digit.
    return chave43 + QString::number(d);
}

TEST(ChaveAcesso, BuiltKeyHasTheLayoutAndCheckDigit) {
    const QString chave =
        GerarChaveAcesso(35, "11.222.333/0001-81", 1, -1, 55, 12345678, 1, 123, QDate(2025, 1, 15));
    // Read as 35, 2501, 11222333000181, 55, 001, 000000123, 1 and 12345678; the punctuation of the
    // CNPJ is gone. The last character is borrowed from the key itself here and compared with the
    // calculated digit below.
    EXPECT_EQ(chave, "3525011122233300018155001000000123112345678" + chave.right(1));
    EXPECT_EQ(chave.size(), 44);
    int d = -1;
    ASSERT_TRUE(CalcularDigitoChaveAcesso(chave.left(43), d));
    EXPECT_EQ(chave.right(1), QString::number(d));
    // The code 12345678 is one that ValidarCodigoDFe forbids, yet the key is valid: a code given
    // by the caller is used as it is, and key validation does not judge it.
    EXPECT_TRUE(ValidarChaveAcesso(chave));
    EXPECT_TRUE(ValidarChaveAcesso("NFe" + chave));
    EXPECT_EQ(ExtrairUFChaveAcesso(chave), 35);
    EXPECT_EQ(ExtrairModeloChaveAcesso(chave), "55");
    EXPECT_EQ(ExtrairSerieChaveAcesso(chave), 1);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(chave), 12345678);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(chave), 1);
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(chave), "11222333000181");
    EXPECT_EQ(FormatarChaveAcesso("NFe" + chave).count(' '), 10);
    EXPECT_EQ(FormatarChaveAcesso("NFe" + chave).left(9), "3525 0111");
}

TEST(ChaveAcesso, CheckDigitOfAKnownKey) {
    int d = -1;
    // All zeros sum to 0, and remainder 0 gives digit 0.
    ASSERT_TRUE(CalcularDigitoChaveAcesso(QString(43, '0'), d));
    EXPECT_EQ(d, 0);
    QString letra = QString(43, '0');
    letra[6] = 'A';  // 'A' counts 17, weight 6 at position 7: 102 mod 11 = 3, digit 8
    ASSERT_TRUE(CalcularDigitoChaveAcesso(letra, d));
    EXPECT_EQ(d, 8);
    EXPECT_FALSE(CalcularDigitoChaveAcesso(QString(42, '0'), d));
}

TEST(ChaveAcesso, AlphanumericCnpjAndContingency) {
    const QString alfa =
        GerarChaveAcesso(35, CNPJAlfa(), 1, -1, 55, 87654321, 1, 9, QDate(2026, 7, 1));
    EXPECT_EQ(alfa.mid(6, 14), CNPJAlfa());
    EXPECT_TRUE(ValidarChaveAcesso(alfa));
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(alfa), CNPJAlfa());

    // Contingency (tpEmis 9 / 7) with an extra digit before a 7-digit code.
    const QString cont =
        GerarChaveAcesso(35, "11222333000181", 1, 5, 55, 1234567, 9, 10, QDate(2025, 3, 2));
    EXPECT_EQ(cont.mid(34, 1), "9");
    // The extra digit 5 takes the first of the eight code positions, so the length of the key does
    // not change.
    EXPECT_EQ(cont.mid(35, 8), "51234567");
    EXPECT_TRUE(ValidarChaveAcesso(cont));
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(cont), 9);

    // A drawn code is never a forbidden one and changes the key.
    const QString sorteada =
        GerarChaveAcesso(35, "11222333000181", 1, -1, 55, 0, 1, 10, QDate(2025, 3, 2));
    EXPECT_TRUE(ValidarChaveAcesso(sorteada));
    // The number 10 is the one the key was built with, so this also proves that the drawn code
    // differs from the document number.
    EXPECT_TRUE(ValidarCodigoDFe(ExtrairCodigoChaveAcesso(sorteada), 10));
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
struct CasoChave {
    const char* nome;
    QString chave;
    bool valida;
};

class ValidacaoChave : public ::testing::TestWithParam<CasoChave> {};

TEST_P(ValidacaoChave, Table) {
    EXPECT_EQ(ValidarChaveAcesso(GetParam().chave), GetParam().valida)
        << GetParam().chave.toStdString();
}

// Moves the check digit to the next one, 9 going to 0, so it is always wrong afterwards. Needs a
// full 44-character key.
QString TrocarDigito(QString k) {
    k[43] = QChar('0' + (k[43].digitValue() + 1) % 10);
    return k;
}

// Invalid keys go through ComDigito wherever the check digit is not the point, so that the refusal
// comes from the rule in the case's name. The lower-case key shows why: its digit is right, and
// only the character check stops it.
INSTANTIATE_TEST_SUITE_P(
    Chaves, ValidacaoChave,
    ::testing::Values(
        CasoChave{"Numerica", ComDigito("3525011122233300018155001000000123112345678"), true},
        CasoChave{"DigitoErrado",
                  TrocarDigito(ComDigito("3525011122233300018155001000000123112345678")), false},
        CasoChave{"Alfanumerica", ComDigito("352607" + CNPJAlfa() + "55001000000009187654321"),
                  true},
        CasoChave{"LetraMinuscula",
                  ComDigito("352607" + CNPJAlfa().toLower() + "55001000000009187654321"), false},
        CasoChave{"LetraForaDoCNPJ", ComDigito("3525011122233300018155A01000000123112345678"),
                  false},
        CasoChave{"UFInvalida", ComDigito("9925011122233300018155001000000123112345678"), false},
        CasoChave{"MesInvalido", ComDigito("3525131122233300018155001000000123112345678"), false},
        CasoChave{"CNPJInvalido", ComDigito("3525011122233300018255001000000123112345678"), false},
        // CPF issuer: model 55, series 910, the CPF in positions 10-20.
        CasoChave{"EmitenteCPF",
                  ComDigito("352501000"
                            "11144477735"
                            "55910000000123112345678"),
                  true},
        CasoChave{"EmitenteCPFInvalido",
                  ComDigito("352501000"
                            "11144477736"
                            "55910000000123112345678"),
                  false},
        CasoChave{"Curta", "3525011122233300018155001000000123112345", false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CodigoDFe, ForbiddenCodesAndDraws) {
    // The number 1 matches none of these, so each is refused for its pattern. At width 8, 0 is
    // "00000000", 1234567 is "01234567" and 90123456 is a run that wraps past 9.
    for (const int c : {12345678, 0, 11111111, 99999999, 1234567, 90123456})
        EXPECT_FALSE(ValidarCodigoDFe(c, 1, 8)) << c;
    // Refused only for being equal to the document number; 00000123 is no forbidden pattern.
    EXPECT_FALSE(ValidarCodigoDFe(123, 123, 8));
    EXPECT_TRUE(ValidarCodigoDFe(12345679, 1, 8));
    EXPECT_FALSE(ValidarCodigoDFe(1234567, 1, 7));
    EXPECT_FALSE(ValidarCodigoDFe(123456, 1, 7));  // 0123456
    std::set<int> vistos;
    for (int i = 0; i < 50; ++i) {
        const int c = GerarCodigoDFe(42, 8);
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 99999999);
        EXPECT_TRUE(ValidarCodigoDFe(c, 42, 8));
        vistos.insert(c);
    }
    // Fifty draws from almost a hundred million values hardly ever repeat; the margin keeps a
    // chance collision from failing the test.
    EXPECT_GT(vistos.size(), 45u);
}

TEST(Validadores, FieldRules) {
    EXPECT_TRUE(ValidarNumeroRE("000000000000"));
    // The reference year 25 is passed in, so these results do not change with the date. It admits
    // 24 to 26, which refuses the 20 below, and the last case fails for its sequence 000.
    EXPECT_TRUE(ValidarNumeroRE("250000000001", 25));
    EXPECT_FALSE(ValidarNumeroRE("200000000001", 25));
    EXPECT_FALSE(ValidarNumeroRE("250000000000", 25));
    EXPECT_TRUE(ValidarNVE("AB1234"));
    EXPECT_FALSE(ValidarNVE("A12345"));
    EXPECT_TRUE(ValidarAAMM("2512"));
    EXPECT_FALSE(ValidarAAMM("2513"));
    EXPECT_TRUE(ValidarCodigoUF(35));
    EXPECT_TRUE(ValidarCodigoUF(91));
    EXPECT_FALSE(ValidarCodigoUF(34));
    EXPECT_TRUE(ValidarUF("EX"));
    EXPECT_FALSE(ValidarUF("sp"));
    EXPECT_TRUE(ValidarModeloRefNF("02", 4.0));
    // The same model passes at 4.0 just above, so the layout version alone decides.
    EXPECT_FALSE(ValidarModeloRefNF("02", 3.10));
    EXPECT_TRUE(ValidarCNPJ(CNPJAlfa()));
    EXPECT_TRUE(ValidarCNPJouCPF("111.444.777-35"));
    EXPECT_FALSE(ValidarCPF("11144477736"));
}

TEST(Validadores, Municipalities) {
    EXPECT_TRUE(ValidarCodigoMunicipio(9999999));
    EXPECT_TRUE(ValidarCodigoMunicipio(3550308));
    // The first six digits call for an 8, as the valid code above shows.
    EXPECT_FALSE(ValidarCodigoMunicipio(3550307));
    // One of the listed codes without a valid digit: accepted exactly as listed and refused with
    // any other last digit.
    EXPECT_TRUE(ValidarCodigoMunicipio(2201919));
    EXPECT_FALSE(ValidarCodigoMunicipio(2201910));
    EXPECT_EQ(CalcularDigitoCodigoMunicipio("355030"), "3550308");
    EXPECT_EQ(CalcularDigitoCodigoMunicipio("220191"), "2201919");
    EXPECT_EQ(CalcularDigitoCodigoMunicipio("990000"), "Codigo Invalido");
    QString uf, nome;
    ObterUFMunicipioPorCodigoIBGE(3550308, uf, QString(), nome);
    EXPECT_EQ(uf, "SP");
    EXPECT_EQ(nome, "São Paulo");
    // The name is found without its accent and in lower case.
    EXPECT_EQ(ObterCodigoMunicipioPorNome("sao paulo", "SP"), 3550308);
}

TEST(TextoXml, UriGroupsAndSmallHelpers) {
    const QString nfe =
        "<NFe xmlns=\"x\"><infNFe versao=\"4.00\" Id=\"NFe123\"><a/></infNFe></NFe>";
    EXPECT_EQ(ExtrairURI(nfe, "infNFe"), "NFe123");
    // An absent attribute gives an empty text, while the unclosed quote in the next case raises.
    EXPECT_EQ(ExtrairURI("<a b=\"1\"/>", "a"), QString());
    EXPECT_THROW(ExtrairURI("<a Id=\"x", "a"), EFxDFeException);
    EXPECT_TRUE(XmlEstaAssinado("<NFe><Signature xmlns=\"\"/></NFe>"));
    EXPECT_FALSE(XmlEstaAssinado(nfe));
    // The declaration is kept in front of the group, and the new xmlns goes before the attribute
    // already there.
    EXPECT_EQ(
        ExtrairGrupoComNamespace("<?xml version=\"1.0\"?><r><g a=\"1\">t</g></r>", "g", "urn:n"),
        "<?xml version=\"1.0\"?><g xmlns=\"urn:n\" a=\"1\">t</g>");
    // The group's own namespace wins over the one passed in.
    EXPECT_EQ(ExtrairGrupoComNamespace("<r><g xmlns=\"urn:m\">t</g></r>", "g", "urn:n"),
              "<g xmlns=\"urn:m\">t</g>");
    EXPECT_EQ(FormatarNumeroEndereco(true, " 7 "), "007");
    EXPECT_EQ(FormatarNumeroEndereco(true, "S/N"), "S/N");
    EXPECT_EQ(FormatarNumeroDocumentoFiscal("123"), "000.000.123");
    EXPECT_EQ(ExtrairChaveDoId("ID1a23"), "23");
    // SHA-1 of "CSRT" + key, Base64.
    EXPECT_EQ(CalcularHashCSRT("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO",
                               "41180678393592000146558900000006041028190697"),
              "aWv6LeEM4X6u4+qBI2OYZ8grigw=");
}

}  // namespace
// The country and service-list validators over the shipped tables.
TEST(DFeUtil, CountryAndServiceListCodes) {
    // Codes are given as integers, so 132 stands for "0132". 249 is 2496 without its last digit
    // and becomes "0249", which is not in the table; 99999 is beyond the four-digit range.
    const struct {
        int codigo;
        int esperado;
    } paises[] = {{1058, 0}, {132, 0},  {2496, 0}, {153, 0}, {200, 0},
                  {1504, 0}, {1059, 1}, {249, 1},  {0, 1},   {99999, 1}};
    for (const auto& p : paises)
        EXPECT_EQ(ValidarCodigoPais(p.codigo), p.esperado) << p.codigo;
    int validos = 0;
    // Sweeps the whole four-digit range, so the count also catches rows lost or added when the
    // table is loaded; a deliberate change to the table must update it.
    for (int c = 0; c <= 9999; ++c)
        validos += ValidarCodigoPais(c) == 0 ? 1 : 0;
    // Every code of the table, those without the old check digit included.
    EXPECT_EQ(validos, 254);

    // The last two digits are the subitem, so 101 is looked up as "01.01" and 1105 as "11.05".
    for (const int item : {101, 1401, 1105, 4001, 1702})
        EXPECT_TRUE(ValidarItemListaServicos(item)) << item;
    // Vetoed subitems, the NFS-e national code 99.01 and non-codes.
    for (const int item : {301, 714, 715, 1301, 1707, 9901, 0, 4002, 11})
        EXPECT_FALSE(ValidarItemListaServicos(item)) << item;
}

}  // namespace dfe::util
