// The data module of labelprint over a database of products, barcodes and the company row.
#include "tools/utilities/labels/store/bd_etiqueta.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/programa_teste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tools::labels {
namespace {

using platform::base::Currency;

// 1234 has a barcode; 12345 holds the digits of 1234 in its code only; 40 has them in its
// description; 30 is inactive and has a barcode too. Change dates around 2026-03-10.
class BDEtiqueta : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = new testsupport::BancoTeste();
        platform::db::Connection c(banco_->Params());
        const char* const comandos[] = {
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
            "PROD_VLRUNITARIO, PROD_REFERENCIA, PROD_LOCALIZACAO, PROD_DTALTERACAO) values "
            "(1234, 'Cafe Pilao 500g', 'PC', 18.9, 'REF-CAFE', 'GONDOLA 3', "
            "'2026-03-10 15:30:00')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_DTALTERACAO) values (12345, 'ACUCAR UNIAO', 5.49, '2026-03-09 23:59:59')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_DTALTERACAO) values (40, 'FILTRO 1234 ESPECIAL', 3, '2026-03-11 08:00:00')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_ATIVO, "
            "PROD_DTALTERACAO) values (30, 'CAFE INATIVO', 'N', '2026-03-12 08:00:00')",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (50, 'SEM DATA')",
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891234567895', 1234)",
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('ab12', 12345)",
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7890000000017', 30)",
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_NOMEFANTASIA, EMP_CNPJCPF, "
            "EMP_FONE) values (1, 'MERCADO BOM PRECO', '12345678000195', '11987654321') "
            "matching (EMP_IDEMPRESA)",
        };
        for (const char* sql : comandos) {
            c.ExecSQL(QString::fromUtf8(sql));
        }
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override { bd_ = std::make_unique<TBD>(banco_->Params()); }

    std::vector<int> Codigos() {
        std::vector<int> r;
        platform::db::MemoryTable& t = bd_->Produtos();
        for (int i = 0; i < t.RecordCount(); ++i) {
            r.push_back(bd_->ProdutoResultado(i).Codigo);
        }
        std::sort(r.begin(), r.end());
        return r;
    }

    static testsupport::BancoTeste* banco_;
    std::unique_ptr<TBD> bd_;
};

testsupport::BancoTeste* BDEtiqueta::banco_ = nullptr;

struct CasoPesquisa {
    TAbaPesquisa aba;
    const char* termo;
    QDate data;
    bool aberta;
    std::vector<int> codigos;
};

TEST_F(BDEtiqueta, PesquisaPorAba) {
    const CasoPesquisa casos[] = {
        // A part of the description in another case.
        {TAbaPesquisa::Texto, "pilao", {}, true, {1234}},
        // The code typed as digits (and the same digits inside another description; the
        // code 12345 does not count).
        {TAbaPesquisa::Texto, "1234", {}, true, {40, 1234}},
        // A barcode, trimmed, and one compared in capitals.
        {TAbaPesquisa::Texto, " 7891234567895 ", {}, true, {1234}},
        {TAbaPesquisa::Texto, "AB12", {}, true, {12345}},
        // The inactive product is never found, by description or barcode.
        {TAbaPesquisa::Texto, "INATIVO", {}, true, {}},
        {TAbaPesquisa::Texto, "7890000000017", {}, true, {}},
        // A term longer than the code's text and the barcode finds by description only.
        {TAbaPesquisa::Texto,
         "PRODUTO COM UMA DESCRICAO BEM MAIS LONGA QUE CINQUENTA LETRAS X",
         {},
         true,
         {}},
        // An empty text leaves the result closed.
        {TAbaPesquisa::Texto, "   ", {}, false, {}},
        // Changed on or after the date (the time of day does not count).
        {TAbaPesquisa::DataAlteracao, "", QDate(2026, 3, 10), true, {40, 1234}},
        {TAbaPesquisa::DataAlteracao, "pilao", QDate(2026, 3, 9), true, {40, 1234, 12345}},
        {TAbaPesquisa::DataAlteracao, "", QDate(), false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.termo);
        bd_->PesquisarProdutos(c.aba, QString::fromUtf8(c.termo), c.data);
        EXPECT_EQ(bd_->Produtos().Active(), c.aberta);
        EXPECT_EQ(Codigos(), c.codigos);
    }
}

TEST_F(BDEtiqueta, ProdutoDoResultadoEAListaDeEtiquetas) {
    bd_->PesquisarProdutos(TAbaPesquisa::Texto, QStringLiteral("PILAO"), {});
    ASSERT_EQ(bd_->Produtos().RecordCount(), 1);
    const TProdutoEtiqueta cafe = bd_->ProdutoResultado(0);
    EXPECT_EQ(cafe.Codigo, 1234);
    EXPECT_EQ(cafe.Descricao, QStringLiteral("Cafe Pilao 500g"));
    EXPECT_EQ(cafe.Unidade, QStringLiteral("PC"));
    EXPECT_EQ(cafe.ValorVenda, Currency::FromRaw(189000));
    EXPECT_EQ(cafe.Referencia, QStringLiteral("REF-CAFE"));
    EXPECT_EQ(cafe.Localizacao, QStringLiteral("GONDOLA 3"));

    EXPECT_EQ(bd_->TotalEtiquetas(), 0);
    TProdutoEtiqueta outro;
    outro.Codigo = 40;
    outro.Descricao = QStringLiteral("FILTRO");
    bd_->AdicionarEtiqueta(cafe);
    const int posicao = bd_->AdicionarEtiqueta(outro);
    // Ordered by the code: 40 comes first.
    EXPECT_EQ(posicao, 0);
    EXPECT_EQ(bd_->Etiqueta().ValueAt(1, bd_->Etiqueta().FieldIndex("Quantidade")).toInt(), 1);
    bd_->DefinirQuantidade(1, 5);
    EXPECT_EQ(bd_->TotalEtiquetas(), 6);

    // The same product again: refused with its description, the first row unchanged.
    try {
        bd_->AdicionarEtiqueta(cafe);
        FAIL() << "repeated product accepted";
    } catch (const EEtiqueta& e) {
        EXPECT_EQ(e.Mensagem(), TBD::MensagemProdutoRepetido(cafe.Descricao));
        EXPECT_TRUE(e.Mensagem().contains(
            QString::fromUtf8("O produto \"Cafe Pilao 500g\" já foi adicionado. \r\r")));
    }
    // A quantity below 1 is not stored.
    for (int q : {0, -3}) {
        try {
            bd_->DefinirQuantidade(1, q);
            FAIL() << "quantity " << q << " accepted";
        } catch (const EEtiqueta& e) {
            EXPECT_EQ(e.Mensagem(), kMensagemQuantidadeMinima);
        }
    }
    EXPECT_EQ(bd_->Etiqueta().RecordCount(), 2);
    EXPECT_EQ(bd_->TotalEtiquetas(), 6);

    bd_->RemoverEtiqueta(0);
    EXPECT_EQ(bd_->TotalEtiquetas(), 5);
    bd_->LimparEtiquetas();
    EXPECT_EQ(bd_->Etiqueta().RecordCount(), 0);
    EXPECT_EQ(bd_->TotalEtiquetas(), 0);
}

// The first company row; eleven digits of phone show their first ten in the mask.
TEST_F(BDEtiqueta, ConsultaDaEmpresa) {
    const TEmpresaEtiqueta e = bd_->ConsultarEmpresa();
    EXPECT_EQ(e.NomeFantasia, QStringLiteral("MERCADO BOM PRECO"));
    EXPECT_EQ(e.CnpjCpf, QStringLiteral("12345678000195"));
    EXPECT_EQ(e.calcTelefone, QStringLiteral("(0xx11) 9876.5432"));
    EXPECT_EQ(e.TextoFone(), QStringLiteral("(0xx11) 9876.5432"));
}

// A database that cannot be reached fails at the first query with the driver's text and
// the result stays closed.
TEST(BDEtiquetaSemBanco, PrimeiraConsultaFalhaComOTextoDoDriver) {
    TBD bd(testsupport::BancoInexistente(QStringLiteral("labelprint")));
    try {
        bd.PesquisarProdutos(TAbaPesquisa::Texto, QStringLiteral("CAFE"), {});
        FAIL() << "no error";
    } catch (const platform::db::DbError& e) {
        EXPECT_FALSE(e.Mensagem().isEmpty());
    }
    EXPECT_FALSE(bd.Produtos().Active());
    EXPECT_THROW(bd.ConsultarEmpresa(), platform::db::DbError);
}

}  // namespace
}  // namespace tools::labels
