/*
 * Exercises the NF-e key check against a test database holding two suppliers, one with a CNPJ and
 * one with a CPF. Keys are put together from their parts, so a case can change one part and expect
 * exactly the matching message line. Separate tests cover the CPF layout, the series that skip the
 * comparison, the order of the refusals and the splitting and rebuilding of a key without a
 * database.
 */
#include "framework/shell/store/chave_nfe.h"

#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

const QString kCabecalho =
    QStringLiteral("Os seguintes dados divergem da chave informada (NF-e / Chave):\r\n");

// A 44-digit key from its parts (emission type, numeric code and check digit fixed).
QString Chave(const QString& uf, const QString& yymm, const QString& documento,
              const QString& modelo, const QString& serie, const QString& numero) {
    // The parts make 34 characters and the constant tail adds ten. The tail can stay the same in
    // every case because the check compares only the first 34, so its last digit needn't fit the
    // rest.
    return uf + yymm + documento + modelo + serie + numero + QStringLiteral("1123456780");
}

class ChaveNFeTest : public teste::TesteComBanco<teste::BancoSessao> {
protected:
    // GoogleTest runs this once per suite, so the fixture and the parameterized class derived from
    // it each get their own run. The base setup comes first because banco_ is used right after it.
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        // The blanks around the document make the matching cases depend on the trimming done when
        // the row is read.
        banco_->Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_ENDUF, FOR_CNPJCPF) values "
            "(1, 'MG', ' 12345678000195 ')");
        banco_->Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_ENDUF, FOR_CNPJCPF) values "
            "(2, 'SP', '12345678909')");
    }

    // A new TChaveNFe per call keeps parts of an earlier key out of the result. The fixed date
    // gives "2412", and the defaults give series "001" and number "000001234".
    bool Verificar(int fornecedor, const QString& chave, QString& msg, int serie = 1,
                   int numero = 1234) {
        TChaveNFe c;
        return c.VerificarChave(fornecedor, chave, QDate(2024, 12, 5), serie, numero, msg);
    }
};

struct CasoChave {
    const char* nome;
    const char* uf;
    const char* yymm;
    const char* documento;
    const char* modelo;
    const char* serie;
    const char* numero;
    const char* linhas;  // expected lines after the heading; null when the key agrees
};

class ChaveNFeCasos : public ChaveNFeTest, public ::testing::WithParamInterface<CasoChave> {};

TEST_P(ChaveNFeCasos, ComparesEachPartWithTheSupplierAndInvoice) {
    const auto& c = GetParam();
    // Starts with old text, so the cases also prove that a match empties the message and a
    // difference replaces it.
    QString msg = QStringLiteral("anterior");
    const bool ok =
        Verificar(1, Chave(c.uf, c.yymm, c.documento, c.modelo, c.serie, c.numero), msg);
    if (c.linhas == nullptr) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(msg.isEmpty());
    } else {
        EXPECT_FALSE(ok);
        // The expected lines are narrow literals with accents, hence the decoding from UTF-8
        // before they are joined to the heading.
        EXPECT_EQ(msg.toStdString(), (kCabecalho + QString::fromUtf8(c.linhas)).toStdString());
    }
}

// "Igual" is the matching key and the next cases each change one part of it. "Modelo" expects the
// heading alone, because a model of 65 fails the comparison but has no line of its own. "Varias"
// fixes the order of the lines: state, issue month, number, series. The nome values become test
// name suffixes, so they must be unique and hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Partes, ChaveNFeCasos,
    ::testing::Values(
        CasoChave{"Igual", "31", "2412", "12345678000195", "55", "001", "000001234", nullptr},
        CasoChave{"UF", "35", "2412", "12345678000195", "55", "001", "000001234",
                  "  - UF: MG / SP\r\n"},
        CasoChave{"CNPJ", "31", "2412", "11222333000181", "55", "001", "000001234",
                  "  - CNPJ do Fornecedor:  12.345.678/0001-95 / 11.222.333/0001-81\r\n"},
        CasoChave{"Emissao", "31", "2411", "12345678000195", "55", "001", "000001234",
                  "  - Ano/Mês emissão:  24/12 / 24/11\r\n"},
        CasoChave{"Numero", "31", "2412", "12345678000195", "55", "001", "000001235",
                  "  - Número da Nota Fiscal:  000001234 / 000001235\r\n"},
        CasoChave{"Serie", "31", "2412", "12345678000195", "55", "002", "000001234",
                  "  - Série da Nota Fiscal:  001 / 002\r\n"},
        CasoChave{"Modelo", "31", "2412", "12345678000195", "65", "001", "000001234", ""},
        CasoChave{"Varias", "35", "2501", "12345678000195", "55", "003", "000009999",
                  "  - UF: MG / SP\r\n  - Ano/Mês emissão:  24/12 / 25/01\r\n"
                  "  - Número da Nota Fiscal:  000001234 / 000009999\r\n"
                  "  - Série da Nota Fiscal:  001 / 003\r\n"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ChaveNFeTest, SupplierWithCpfMatchesTheZeroFilledFieldAndReportsItsCpf) {
    QString msg;
    EXPECT_TRUE(Verificar(2, Chave("35", "2412", "00012345678909", "55", "001", "000001234"), msg));
    EXPECT_TRUE(msg.isEmpty());

    // The reported CPF is taken from the 11 characters after the three filling zeros:
    // 00098765432100 shows as 987.654.321-00.
    EXPECT_FALSE(
        Verificar(2, Chave("35", "2412", "00098765432100", "55", "001", "000001234"), msg));
    EXPECT_EQ(
        msg.toStdString(),
        (kCabecalho + QStringLiteral("  - CPF do Fornecedor:  123.456.789-09 / 987.654.321-00\r\n"))
            .toStdString());

    // Only the number differs: the agreeing CPF is not listed.
    EXPECT_FALSE(
        Verificar(2, Chave("35", "2412", "00012345678909", "55", "001", "000000001"), msg));
    EXPECT_EQ(msg,
              kCabecalho + QStringLiteral("  - Número da Nota Fiscal:  000001234 / 000000001\r\n"));
}

// Supplier 999 has no row, so reaching the query would raise DbError; passing shows that the
// series is tested first. Both ends of the range are covered, and 900, the first series past it,
// does reach the query and raises.
TEST_F(ChaveNFeTest, Series890To899PassWithoutReadingTheSupplier) {
    for (const char* serie : {"890", "895", "899"}) {
        QString msg;
        EXPECT_TRUE(
            Verificar(999, Chave("35", "2001", "99999999999999", "55", serie, "000000007"), msg))
            << serie;
        EXPECT_TRUE(msg.isEmpty());
    }
    QString msg;
    EXPECT_THROW(
        Verificar(999, Chave("35", "2001", "99999999999999", "55", "900", "000000007"), msg),
        platform::db::DbError);
}

TEST_F(ChaveNFeTest, RefusesMissingKeyMissingCodeAndUnknownSupplier) {
    // Turns the refusal into its text, or "sem erro" when the call returns, so that each check
    // below compares one string.
    auto mensagem = [this](int fornecedor, const QString& chave) {
        QString msg;
        try {
            Verificar(fornecedor, chave, msg);
        } catch (const platform::db::DbError& e) {
            return e.Mensagem();
        }
        return QStringLiteral("sem erro");
    };
    const QString chave = Chave("31", "2412", "12345678000195", "55", "001", "000001234");
    EXPECT_EQ(mensagem(1, "   "), "Digite a chave da NF-e que deseja validar!");
    EXPECT_EQ(mensagem(0, chave), "Informe o código do fornecedor para a NF-e que deseja validar!");
    // "xx" has no numeric state code, yet the supplier message is expected: the code is checked
    // before the key is split.
    EXPECT_EQ(mensagem(0, "xx"), "Informe o código do fornecedor para a NF-e que deseja validar!");
    EXPECT_EQ(mensagem(77, chave),
              "Chave NF-e: Não foi encontrado fornecedor com o código informado!");
    QString msg;
    EXPECT_THROW(Verificar(1, "AB" + chave.mid(2), msg), EConvertError);
}

TEST(ChaveNFePartes, SplitsTheKeyAndRebuildsTheFirst34Digits) {
    TChaveNFe c;
    const QString chave = Chave("31", "2412", "12345678000195", "55", "001", "000001234");
    c.ProcessarChave(chave);
    EXPECT_EQ(c.Chave_UF, 31);
    EXPECT_EQ(c.Chave_Emissao, "2412");
    EXPECT_EQ(c.Chave_CNPJ, "12345678000195");
    EXPECT_EQ(c.Chave_Modelo, "55");
    EXPECT_EQ(c.Chave_Serie, "001");
    EXPECT_EQ(c.Chave_Numero, "000001234");
    c.Cadastro_UF = 31;
    c.Cadastro_Emissao = "2412";
    // With 15 characters given, the trailing 5 is dropped, so the rebuilt key keeps its 34
    // characters and the "55" stays at offset 20.
    c.Cadastro_CNPJ = "123456789012345";  // cut to its first 14
    c.Cadastro_Serie = "001";
    c.Cadastro_Numero = "000001234";
    EXPECT_EQ(c.Cadastro_GetChaveNFE(), "3124121234567890123455001000001234");
}

}  // namespace
}  // namespace framework
