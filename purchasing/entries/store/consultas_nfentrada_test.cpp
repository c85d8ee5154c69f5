// The entry search and the item editor's lookups on a real database.
#include "purchasing/entries/store/consultas_nfentrada.h"

#include "purchasing/entries/testing/banco_compras_teste.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

// The fixture shares one database across the suite. Its four entries are placed around the edges
// of March 2027, and the number 123 is deliberately both an entry number and a supplier code.
class ConsultasNFEntradaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("ConsultasTeste"));
        // The last argument holds four S/N flags, which the preferences test reads back as the
        // supplier's ICMS base settings.
        banco->Fornecedor(123, "ACME LTDA", "SNSN");
        banco->Fornecedor(5, "BETA COMERCIO", "NSNS");
        // The lambda captures nothing because banco is a static member. It must be assigned before
        // the first call.
        const auto nota = [](int id, int numero, int fornecedor, const QDate& emissao) {
            banco->Exec(
                "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_NUMERO, NFE_IDFORNECEDOR, "
                "NFE_DTEMISSAO, NFE_IDTIPODOCUMENTO, NFE_VLRPRODUTO) values (?, ?, ?, ?, "
                "'55', 10)",
                {id, numero, fornecedor, emissao});
        };
        // Entries 1 and 3 lie on the first and last day of March, and entry 4 lies one day past
        // the month. Entry 4 repeats number 123, so it would show up in the search for "123" if
        // the period were ignored.
        nota(1, 123, 5, QDate(2027, 3, 1));
        nota(2, 7, 123, QDate(2027, 3, 10));
        nota(3, 9, 5, QDate(2027, 3, 31));
        nota(4, 123, 5, QDate(2027, 4, 1));
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    // Runs a search limited to March 2027 and returns only the ids, in the order of the result.
    // Zero for number or supplier leaves that filter off.
    QList<int> Ids(const QString& texto, int numero = 0, int fornecedor = 0) {
        TFiltroBuscaNFEntrada f = FiltroBuscaMesAtual(QDate(2027, 3, 15));
        f.TextoRapido = texto;
        f.Numero = numero;
        f.Fornecedor = fornecedor;
        QList<int> ids;
        for (const auto& r : TConsultaBuscaNFEntradaFireDAC(banco->Definicao()).Buscar(f))
            ids << r.Id;
        return ids;
    }
    static teste::BancoCompras* banco;
};
teste::BancoCompras* ConsultasNFEntradaTest::banco = nullptr;

TEST_F(ConsultasNFEntradaTest, TheSearchByQuickTextPeriodNumberAndSupplier) {
    EXPECT_EQ(Ids(""), QList<int>({1, 2, 3})) << "the last day of the month included";
    EXPECT_EQ(Ids("123"), QList<int>({1, 2})) << "number 123 and supplier 123";
    EXPECT_EQ(Ids("comer"), QList<int>({1, 3})) << "part of a supplier's name";
    // The value exceeds a 32-bit integer and must give an empty result, not a database error.
    EXPECT_EQ(Ids("99999999999"), QList<int>());
    EXPECT_EQ(Ids("", 9), QList<int>({3}));
    EXPECT_EQ(Ids("", 0, 123), QList<int>({2}));
    // Number 7 selects a single entry, so the fields of the record can be checked one by one.
    TFiltroBuscaNFEntrada f = FiltroBuscaMesAtual(QDate(2027, 3, 15));
    f.Numero = 7;
    const auto r = TConsultaBuscaNFEntradaFireDAC(banco->Definicao()).Buscar(f);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].RazaoSocial, "ACME LTDA");
    EXPECT_EQ(r[0].Emissao.date(), QDate(2027, 3, 10));
    EXPECT_EQ(r[0].Produto.value<platform::base::Currency>(),
              platform::base::Currency::FromInt(10));

    // The starting value of -1 can't be mistaken for a code taken from the text. The last call has
    // to replace it with 12, ignoring the blanks around the number.
    int fornecedor = -1;
    EXPECT_EQ(ValidarFiltroBuscaNFEntrada(QDate(2027, 3, 1), QDate(2027, 3, 31), "0", fornecedor),
              QString::fromUtf8("Informe um código de fornecedor válido."));
    EXPECT_EQ(ValidarFiltroBuscaNFEntrada(QDate(2027, 4, 1), QDate(2027, 3, 31), "", fornecedor),
              QString::fromUtf8("Informe um período válido."));
    EXPECT_TRUE(
        ValidarFiltroBuscaNFEntrada(QDate(2027, 3, 1), QDate(2027, 3, 31), " 12 ", fornecedor)
            .isEmpty());
    EXPECT_EQ(fornecedor, 12);
}

TEST_F(ConsultasNFEntradaTest, SupplierPreferencesCorrespondingCstAndNcm) {
    TPreferenciasFornecedorNFEntrada p;
    ASSERT_TRUE(LerPreferenciasFornecedor(5, p, banco->Definicao()));
    // The flags are joined as IPI, freight, expenses and insurance, which is not the order of the
    // struct's fields. Swapping expenses and insurance would give "NSSN" and fail.
    EXPECT_EQ(p.BaseIPI + p.BaseFrete + p.BaseDespesas + p.BaseSeguro, "NSNS");
    EXPECT_FALSE(LerPreferenciasFornecedor(999, p, banco->Definicao()));

    // This is a plain update, so it relies on the database already holding a row for '01'. Without
    // one the lookup would return "01" and the next check would fail.
    banco->Exec("update TB_CONFIG_CORR_PISCOFINS set CST_FINAL = '50' where CST_ORIGINAL = '01'");
    EXPECT_EQ(CstPisCofinsCorrespondente("01", banco->Definicao()), "50");
    EXPECT_EQ(CstPisCofinsCorrespondente("02", banco->Definicao()), "02") << "no row kept";
    EXPECT_EQ(CstPisCofinsCorrespondente("88", banco->Definicao()), "88");

    // Makes sure the NCM exists whatever the table held before, so the next check depends only on
    // stripping the dots.
    banco->Exec(
        "update or insert into TB_IBPT (CODIGO, TABELA, EX) values ('61091000', 0, '') "
        "matching (CODIGO, TABELA, EX)");
    EXPECT_TRUE(ValidarNCMNFEntrada("61.09.10.0.0", banco->Definicao()).isEmpty());
    // "6109.1" has just five digits, so it stops at the format check and never reaches the table.
    EXPECT_EQ(ValidarNCMNFEntrada("6109.1", banco->Definicao()),
              QString::fromUtf8("Código digitado inválido, digite o Código NCM completo (8 "
                                "dígitos númericos)."));
    // The code has the required 8 digits, so only its absence from the table can cause the
    // message. The delete guarantees that absence.
    banco->Exec("delete from TB_IBPT where CODIGO = '99999999'");
    EXPECT_EQ(ValidarNCMNFEntrada("99999999", banco->Definicao()),
              QString::fromUtf8("Código NCM digitado não cadastrado, verifique se sua tabela "
                                "IBPT encontra-se atualizada."));
}

}  // namespace
}  // namespace purchasing
