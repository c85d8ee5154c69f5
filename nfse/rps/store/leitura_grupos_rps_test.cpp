// The readers of an RPS's special groups on fixture rows of a real database: documents, units
// with their adjustments, charges with their details and discounts, in key order; an orphan
// adjustment refused; the cached tables read left as they were.
#include "nfse/rps/store/leitura_grupos_rps.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/linha_rps_banco.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/base/recusa.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <QDate>

namespace nfse {
namespace {

using teste::M;

// Gives each test a fresh RPS with known child rows, plus checks shared by the two ways of reading
// them: from cached tables and straight from the connection. The expected values in the Conferir
// methods mirror the rows written in SetUp, so the two must change together.
class LeituraGrupos : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run first: the helpers below write their rows under rps_.
        rps_ = banco_.NovoRPS();
        banco_.Exec(
            "update TB_RPS set NFSE_IMOV_MUNICIPIO = 3550308, NFSE_IMOV_P_COPROP = 50, "
            "NFSE_IMOV_VALOR_TOTAL = 200000, NFSE_IMOV_DESC_INCOND = 10000, "
            "NFSE_IMOV_DESC_COND = null, NFSE_IMOV_VENCIMENTO = '2027-02-10', "
            "NFSE_COND_VENCIMENTO = '2027-03-10' where ID_RPS = :ID",
            {rps_});
        // Written out of key order: the readers' queries order them.
        Unidade(2, "", "01310100", " RUA B ");
        // Unit 1 is written after unit 2 and has only a CIB, while unit 2 has the address. A
        // result in insertion order would fail the checks at once.
        Unidade(1, "AB12CD34", "", "");
        // The blanks around TAXA are there to show that texts are not trimmed on reading.
        Ajuste(2, 1, "99", " TAXA ", "10.5");
        Ajuste(1, 2, "01", "", "2000");
        Ajuste(1, 1, "02", "", "1000");
        // Charge 2 has a null description and charge 1 an empty one. Both are expected to read as
        // an empty text. Charge 2 also gets no details.
        Exec(
            "insert into TB_RPS_COND_COBRANCA (ID_RPS, ID_COBRANCA, TIPO, DESCRICAO, VALOR) "
            "values (:R, 2, '02', null, 400)");
        Exec(
            "insert into TB_RPS_COND_COBRANCA (ID_RPS, ID_COBRANCA, TIPO, DESCRICAO, VALOR) "
            "values (:R, 1, '01', '', 600)");
        // The two details, 400 and 200, add up to the 600 of charge 1. They too are written in
        // reverse key order.
        Exec(
            "insert into TB_RPS_COND_DETALHE (ID_RPS, ID_COBRANCA, ID_DETALHE, TIPO, VALOR) "
            "values (:R, 1, 2, '018', 400)");
        Exec(
            "insert into TB_RPS_COND_DETALHE (ID_RPS, ID_COBRANCA, ID_DETALHE, TIPO, VALOR) "
            "values (:R, 1, 1, '001', 200)");
        Exec(
            "insert into TB_RPS_COND_DESCONTO (ID_RPS, ID_DESCONTO, TIPO, DESCRICAO, VALOR) "
            "values (:R, 2, '2', 'ACORDO', 20)");
        Exec(
            "insert into TB_RPS_COND_DESCONTO (ID_RPS, ID_DESCONTO, TIPO, DESCRICAO, VALOR) "
            "values (:R, 1, '1', 'PONTUALIDADE', 50)");
        // Document 2 has an issue date and stored blanks in its code and supplier name. It is
        // written before document 1 to test the ordering.
        Exec(
            "insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO, CODIGO_AJUSTE, "
            "VALOR_DOCUMENTO, VALOR_APLICADO, EMISSAO, ORIGEM, TIPO_CHAVE, CHAVE_DFE, "
            "NOME_FORNECEDOR) values (:R, 2, ' 105', 100, 50.25, '2027-01-05 10:00:00', 1, "
            "'2', '35270111222333000181550010000000101000000107', ' FORNECEDOR ')");
        // Document 1 names no issue date and has a null municipality, to show what missing values
        // read as.
        Exec(
            "insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO, CODIGO_AJUSTE, "
            "DESCRICAO_AJUSTE, VALOR_DOCUMENTO, VALOR_APLICADO, ORIGEM, MUNICIPIO_DOCUMENTO, "
            "NUMERO_DOCUMENTO, DESCRICAO_DOCUMENTO) values (:R, 1, '99', 'OUTRAS', 30, 30, 3, "
            "null, '7', 'RECIBO')");
        // Another RPS's rows are not read.
        const int outro = banco_.NovoRPS();
        // Uses unit number 1 as well, so a query that forgot to filter by ID_RPS would bring in
        // this CIB.
        banco_.Exec(
            "insert into TB_RPS_IMOVEL (ID_RPS, ID_UNIDADE, CIB) values (:R, 1, 'ZZZZZZZZ')",
            {outro});
        // Belongs to charge 1 of the other RPS. If it leaked in, charge 1 would show three details
        // instead of two.
        banco_.Exec(
            "insert into TB_RPS_COND_DETALHE (ID_RPS, ID_COBRANCA, ID_DETALHE, TIPO, "
            "VALOR) values (:R, 1, 3, '002', 1)",
            {outro});
    }
    // For statements whose single parameter is the RPS key, written as :R in the calls above.
    void Exec(const char* sql) { banco_.Exec(QString::fromLatin1(sql), {rps_}); }
    // NUMERO is fixed at 10, and the columns not named in the insert, such as BAIRRO, are left to
    // the table.
    void Unidade(int id, const char* cib, const char* cep, const char* logradouro) {
        banco_.Exec(
            "insert into TB_RPS_IMOVEL (ID_RPS, ID_UNIDADE, CIB, CEP, LOGRADOURO, NUMERO) "
            "values (:R, :U, :CIB, :CEP, :L, '10')",
            {rps_, id, QString::fromLatin1(cib), QString::fromLatin1(cep),
             QString::fromLatin1(logradouro)});
    }
    // Does not ask for an existing unit, which lets the refusal test write orphan adjustments. The
    // value is bound as a Currency and not as text.
    void Ajuste(int unidade, int id, const char* tipo, const char* descricao, const char* valor) {
        banco_.Exec(
            "insert into TB_RPS_IMOVEL_AJUSTE (ID_RPS, ID_UNIDADE, ID_AJUSTE, TIPO, "
            "DESCRICAO, VALOR) values (:R, :U, :A, :T, :D, :V)",
            {rps_, unidade, id, QString::fromLatin1(tipo), QString::fromLatin1(descricao),
             QVariant::fromValue(M(valor))});
    }
    // Loads the rows of rps_ from one table. The caller must give the order the reader expects,
    // since the readers do not sort: units by ID_UNIDADE, and adjustments by ID_UNIDADE and then
    // ID_AJUSTE.
    platform::db::CachedTable Tabela(const char* tabela, const QStringList& chave,
                                     const char* ordem) {
        platform::db::CachedTable t(QString::fromLatin1(tabela), chave);
        t.Load(conexao_,
               QStringLiteral("select * from %1 where ID_RPS = :R order by %2")
                   .arg(QString::fromLatin1(tabela), QString::fromLatin1(ordem)),
               {rps_});
        return t;
    }
    void ConferirOperacao(const TOperacaoImobiliariaNFSe& o) {
        EXPECT_EQ(o.Municipio, 3550308);
        EXPECT_EQ(o.Copropriedade, M("50"));
        EXPECT_EQ(o.ValorTotal, M("200000"));
        EXPECT_EQ(o.DescontoIncondicionadoTotal, M("10000"));
        // The column is null in SetUp, and a null amount reads as zero.
        EXPECT_EQ(o.DescontoCondicionadoTotal, M("0"));
        EXPECT_EQ(o.Vencimento, platform::base::DateToTDateTime(QDate(2027, 2, 10)));
        // An ASSERT leaves only this method, which is enough to keep the indexing below from going
        // past the end of a short list.
        ASSERT_EQ(o.Unidades.size(), 2u);
        EXPECT_EQ(o.Unidades[0].CIB, QStringLiteral("AB12CD34"));
        EXPECT_EQ(o.Unidades[1].CEP, QStringLiteral("01310100"));
        EXPECT_EQ(o.Unidades[1].Logradouro, QStringLiteral(" RUA B "));
        // Adjustment 1 was written after adjustment 2, so 1000 before 2000 proves the order by
        // ID_AJUSTE within the unit.
        EXPECT_EQ(o.Unidades[0].Ajustes, (std::vector<TAjusteUnidadeImobiliariaNFSe>{
                                             {"02", "", M("1000")}, {"01", "", M("2000")}}));
        EXPECT_EQ(o.Unidades[1].Ajustes,
                  (std::vector<TAjusteUnidadeImobiliariaNFSe>{{"99", " TAXA ", M("10.5")}}));
    }
    // Covers the nesting as well as the values: details must sit under their own charge and
    // adjustments under their own unit.
    void ConferirCondominio(const TDadosCondominioDPS& c) {
        EXPECT_EQ(c.MunicipioImovel, 3550308);
        EXPECT_EQ(c.Vencimento, platform::base::DateToTDateTime(QDate(2027, 3, 10)));
        ASSERT_EQ(c.Unidades.size(), 2u);
        EXPECT_EQ(c.Unidades[0].Ajustes.size(), 2u);
        ASSERT_EQ(c.Cobrancas.size(), 2u);
        EXPECT_EQ(c.Cobrancas[0].Parcela, (TParcelaCondominialDPS{"01", "", M("600")}));
        EXPECT_EQ(c.Cobrancas[0].Detalhes, (std::vector<TParcelaCondominialDPS>{
                                               {"001", "", M("200")}, {"018", "", M("400")}}));
        EXPECT_EQ(c.Cobrancas[1].Parcela, (TParcelaCondominialDPS{"02", "", M("400")}));
        // A charge without details keeps an empty list and does not receive those of its
        // neighbour.
        EXPECT_TRUE(c.Cobrancas[1].Detalhes.empty());
        EXPECT_EQ(c.Descontos, (std::vector<TParcelaCondominialDPS>{{"1", "PONTUALIDADE", M("50")},
                                                                    {"2", "ACORDO", M("20")}}));
    }

    // Declared before conexao_ because members are built in this order and the connection takes
    // its parameters from banco_.
    teste::BancoRPS banco_;
    platform::db::Connection conexao_{banco_.Params()};
    int rps_ = 0;
};

// Reads the documents from a cached table first and then from a query, checking order, untouched
// blanks and the values given for missing columns.
TEST_F(LeituraGrupos, TheDocumentsComeInKeyOrderAsStored) {
    platform::db::CachedTable t =
        Tabela("TB_RPS_DOC_AJUSTE", {"ID_RPS", "ID_DOCUMENTO"}, "ID_DOCUMENTO");
    const std::vector<TDocumentoAjusteNFSe> d = LerDocumentosAjuste(TLinhasTabelaRPS(t));
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].CodigoAjuste, QStringLiteral("99"));
    EXPECT_EQ(d[0].DescricaoAjuste, QStringLiteral("OUTRAS"));
    EXPECT_EQ(d[0].Origem, TOrigemDocumentoAjusteNFSe::odaNaoFiscal);
    // A null municipality reads as 0, and the issue date missing from this document reads as 0
    // too.
    EXPECT_EQ(d[0].MunicipioDocumento, 0);
    EXPECT_EQ(d[0].NumeroDocumento, QStringLiteral("7"));
    EXPECT_EQ(d[0].Emissao, 0);
    EXPECT_EQ(d[1].CodigoAjuste, QStringLiteral(" 105"));
    EXPECT_EQ(d[1].ValorDocumento, M("100"));
    EXPECT_EQ(d[1].ValorAplicado, M("50.25"));
    EXPECT_EQ(d[1].Origem, TOrigemDocumentoAjusteNFSe::odaDFeNacional);
    EXPECT_EQ(d[1].Emissao, platform::base::DateTimeToTDateTime(QDate(2027, 1, 5), QTime(10, 0)));
    EXPECT_EQ(d[1].ChaveDFe, QStringLiteral("35270111222333000181550010000000101000000107"));
    EXPECT_EQ(d[1].NomeFornecedor, QStringLiteral(" FORNECEDOR "));
    // Reading must not mark the table as changed or add rows, since the same table may still be
    // edited and saved by its owner.
    EXPECT_FALSE(t.HasChanges());
    EXPECT_EQ(t.RowCount(), 2);

    // An origin outside the list reads as not informed.
    banco_.Exec("update TB_RPS_DOC_AJUSTE set ORIGEM = 7 where ID_RPS = :R", {rps_});
    // Reads again through a query because the cached table was loaded before the update.
    platform::db::Query q(conexao_);
    q.Open("select * from TB_RPS_DOC_AJUSTE where ID_RPS = :R order by ID_DOCUMENTO", {rps_});
    const TLinhasMemoriaRPS linhas = LinhasDaConsulta(q);
    EXPECT_EQ(LerDocumentosAjuste(linhas)[1].Origem, TOrigemDocumentoAjusteNFSe::odaNaoInformada);
}

// Both routes must give the same operation from the same rows, so one set of checks is applied to
// each result.
TEST_F(LeituraGrupos, TheRealEstateOperationFromCachedTablesAndFromTheConnection) {
    platform::db::CachedTable rps = Tabela("TB_RPS", {"ID_RPS"}, "ID_RPS");
    platform::db::CachedTable unidades =
        Tabela("TB_RPS_IMOVEL", {"ID_RPS", "ID_UNIDADE"}, "ID_UNIDADE");
    platform::db::CachedTable ajustes = Tabela(
        "TB_RPS_IMOVEL_AJUSTE", {"ID_RPS", "ID_UNIDADE", "ID_AJUSTE"}, "ID_UNIDADE, ID_AJUSTE");
    const TLinhaTabelaRPS linha(rps, 0);
    ConferirOperacao(
        LerOperacaoImobiliaria(linha, TLinhasTabelaRPS(unidades), TLinhasTabelaRPS(ajustes)));
    ConferirOperacao(CarregarOperacaoImobiliaria(conexao_, linha));
    // The readers go by index, so the tables they were given must come out without pending
    // changes. The first row of the units must still be unit 1.
    for (const auto* t : {&rps, &unidades, &ajustes})
        EXPECT_FALSE(t->HasChanges());
    EXPECT_EQ(unidades.Value(0, "ID_UNIDADE").toInt(), 1);
}

// The cached tables are loaded with the same ordering as the queries of CarregarCondominio, so
// both results can be held against the same expected values.
TEST_F(LeituraGrupos, TheCondominiumFromCachedTablesAndFromTheConnection) {
    platform::db::CachedTable rps = Tabela("TB_RPS", {"ID_RPS"}, "ID_RPS");
    const TLinhaTabelaRPS linha(rps, 0);
    platform::db::CachedTable cobrancas =
        Tabela("TB_RPS_COND_COBRANCA", {"ID_RPS", "ID_COBRANCA"}, "ID_COBRANCA");
    platform::db::CachedTable detalhes = Tabela(
        "TB_RPS_COND_DETALHE", {"ID_RPS", "ID_COBRANCA", "ID_DETALHE"}, "ID_COBRANCA, ID_DETALHE");
    platform::db::CachedTable descontos =
        Tabela("TB_RPS_COND_DESCONTO", {"ID_RPS", "ID_DESCONTO"}, "ID_DESCONTO");
    platform::db::CachedTable unidades =
        Tabela("TB_RPS_IMOVEL", {"ID_RPS", "ID_UNIDADE"}, "ID_UNIDADE");
    platform::db::CachedTable ajustes = Tabela(
        "TB_RPS_IMOVEL_AJUSTE", {"ID_RPS", "ID_UNIDADE", "ID_AJUSTE"}, "ID_UNIDADE, ID_AJUSTE");
    ConferirCondominio(LerCondominio(linha, TLinhasTabelaRPS(cobrancas), TLinhasTabelaRPS(detalhes),
                                     TLinhasTabelaRPS(descontos), TLinhasTabelaRPS(unidades),
                                     TLinhasTabelaRPS(ajustes)));
    ConferirCondominio(CarregarCondominio(conexao_, linha));
    for (const auto* t : {&cobrancas, &detalhes, &descontos, &unidades, &ajustes})
        EXPECT_FALSE(t->HasChanges());

    // One charge's rows, or every row for charge 0.
    EXPECT_EQ(LerParcelasCondominiais(TLinhasTabelaRPS(detalhes), 1).size(), 2u);
    EXPECT_EQ(LerParcelasCondominiais(TLinhasTabelaRPS(detalhes), 2).size(), 0u);
    EXPECT_EQ(LerParcelasCondominiais(TLinhasTabelaRPS(detalhes), 0).size(), 2u);
    EXPECT_EQ(LerParcelasCondominiais(TLinhasTabelaRPS(descontos), 0).size(), 2u);
}

// Places an orphan at each point where the forward pass could meet one: after the last unit,
// between two units and before the first. Then it tries rows that have their units but arrive in
// the wrong order.
TEST_F(LeituraGrupos, AnAdjustmentWithoutItsUnitIsRefused) {
    // Units 1 and 2 take their own adjustments and this one remains after the last unit. Both
    // loaders are tried, as they share the merge.
    Ajuste(3, 1, "01", "", "5");
    platform::db::CachedTable rps = Tabela("TB_RPS", {"ID_RPS"}, "ID_RPS");
    const TLinhaTabelaRPS linha(rps, 0);
    const auto mensagem = teste::Falha<platform::base::ERecusa>;
    const QString esperada = QStringLiteral("Informe a unidade imobiliaria de cada ajuste.");
    EXPECT_EQ(mensagem([&] { CarregarOperacaoImobiliaria(conexao_, linha); }), esperada);
    EXPECT_EQ(mensagem([&] { CarregarCondominio(conexao_, linha); }), esperada);

    // Between two units, and before the first.
    banco_.Exec("delete from TB_RPS_IMOVEL_AJUSTE where ID_UNIDADE = 3");
    // With units 1, 2 and 4, the adjustment for 3 falls in the middle: unit 4 stops at it, and it
    // is left over although a unit follows.
    Unidade(4, "CD34EF56", "", "");
    Ajuste(3, 1, "01", "", "5");
    EXPECT_EQ(mensagem([&] { CarregarOperacaoImobiliaria(conexao_, linha); }), esperada);
    banco_.Exec("delete from TB_RPS_IMOVEL_AJUSTE where ID_UNIDADE = 3");
    // Sorts before unit 1, so no unit gets past it and even the valid adjustments behind it stay
    // untaken.
    Ajuste(0, 1, "01", "", "5");
    EXPECT_EQ(mensagem([&] { CarregarOperacaoImobiliaria(conexao_, linha); }), esperada);
    // Out of order rows refused the same way.
    banco_.Exec("delete from TB_RPS_IMOVEL_AJUSTE where ID_UNIDADE = 0");
    // Built in memory because the loader's queries sort their rows and could not produce this
    // case.
    TLinhasMemoriaRPS unidades({"ID_UNIDADE", "INSCRICAO_FISCAL", "CIB", "CEP", "LOGRADOURO",
                                "NUMERO", "COMPLEMENTO", "BAIRRO"});
    unidades.Adicionar({1});
    unidades.Adicionar({2});
    TLinhasMemoriaRPS ajustes({"ID_UNIDADE", "TIPO", "DESCRICAO", "VALOR"});
    // Unit 1 stops at the row for 2, unit 2 takes it and then stops at the row for 1, which is
    // left over.
    ajustes.Adicionar({2, "01", "", 1});
    ajustes.Adicionar({1, "01", "", 1});
    EXPECT_EQ(mensagem([&] { LerOperacaoImobiliaria(linha, unidades, ajustes); }), esperada);
    // With the orphans deleted, the stored rows are accepted again. Unit 4 has no adjustments,
    // which is allowed.
    EXPECT_EQ(mensagem([&] { CarregarOperacaoImobiliaria(conexao_, linha); }), QString());
}

}  // namespace
}  // namespace nfse
