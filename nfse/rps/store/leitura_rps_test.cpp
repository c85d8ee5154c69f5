// The RPS row readers on a stored row: the query's current row and a cached table's row read
// the same values, and the event comes out as stored.
#include "nfse/rps/store/leitura_rps.h"

#include "nfse/rps/store/linha_rps_banco.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

namespace nfse {
namespace {

using platform::base::Currency;

// Stores one row that mixes padded texts, blanks, an empty text and nulls, then holds each kind of
// row reader to one shared set of expectations.
class LeituraRPS : public ::testing::Test {
protected:
    void SetUp() override {
        rps_ = banco_.NovoRPS();
        banco_.Exec(
            "update TB_RPS set NFSE_EVT_NOME = '  FEIRA  ', NFSE_EVT_ID = ' EVT-1 ', "
            "NFSE_EVT_CEP = '01310100 ', NFSE_EVT_LOGRADOURO = ' AVENIDA PAULISTA', "
            "NFSE_EVT_NUMERO = '1000', NFSE_EVT_COMPLEMENTO = '', NFSE_EVT_BAIRRO = 'BELA VISTA', "
            "NFSE_EVT_CIDADE_EXT = null, NFSE_EVT_REGIAO_EXT = '  ', NFSE_EVT_INICIO = null, "
            "NFSE_EVT_FIM = '2027-03-12 18:30:00', NFSE_EVT_MUNICIPIO = 3550308, "
            "NFSE_EVT_MUN_PRESTACAO = null, VLR_LIQUIDO = 1234.5678, ID_CLIENTE = 7 "
            "where ID_RPS = :ID",
            {rps_});
    }
    // Takes the interface, so the query test and the cached table test cannot drift apart in what
    // they expect.
    void Conferir(const ILinhaRPS& linha) {
        const TDadosEventoNFSe e = LerEventoNFSe(linha);
        EXPECT_EQ(e.Nome, QStringLiteral("  FEIRA  "));
        EXPECT_EQ(e.Identificador, QStringLiteral(" EVT-1 "));
        EXPECT_EQ(e.CEP, QStringLiteral("01310100 "));
        EXPECT_EQ(e.Logradouro, QStringLiteral(" AVENIDA PAULISTA"));
        EXPECT_EQ(e.Numero, QStringLiteral("1000"));
        // An empty text and the null one of CidadeExterior both equal QString(), as Qt's
        // comparison does not tell null from empty.
        EXPECT_EQ(e.Complemento, QString());
        EXPECT_EQ(e.Bairro, QStringLiteral("BELA VISTA"));
        EXPECT_EQ(e.CidadeExterior, QString());
        EXPECT_EQ(e.RegiaoExterior, QStringLiteral("  "));
        // A null timestamp reads as 0, as does the null integer of MunicipioPrestacao below.
        EXPECT_EQ(e.Inicio, 0);
        EXPECT_EQ(e.Fim, platform::base::DateTimeToTDateTime(QDate(2027, 3, 12), QTime(18, 30)));
        EXPECT_EQ(e.Municipio, 3550308);
        EXPECT_EQ(e.MunicipioPrestacao, 0);
        EXPECT_EQ(MoedaDaLinha(linha, "VLR_LIQUIDO"), *Currency::Parse("1234.5678"));
        EXPECT_EQ(MoedaDaLinha(linha, "VLR_ISS"), Currency());
        EXPECT_EQ(InteiroDaLinha(linha, "ID_CLIENTE"), 7);
        // SetUp does not write this column, so the "0" comes with the new row.
        EXPECT_EQ(TextoDaLinha(linha, "NFSE_IND_DEST"), QStringLiteral("0"));
        EXPECT_EQ(DataHoraDaLinha(linha, "DTHR_CANCELAMENTO"), 0);
    }

    teste::BancoRPS banco_;
    // Needs the parameters of banco_ and so must stay declared after it; destruction runs in
    // reverse, closing this side first.
    platform::db::Connection conexao_{banco_.Params()};
    int rps_ = 0;
};

TEST_F(LeituraRPS, TheQuerysRowReadsTheEventAsStored) {
    platform::db::Query q(conexao_);
    q.Open("select * from TB_RPS where ID_RPS = :ID", {rps_});
    ASSERT_FALSE(q.Eof());
    Conferir(TLinhaConsultaRPS(q));
}

TEST_F(LeituraRPS, ACachedTablesRowReadsTheSame) {
    platform::db::CachedTable tabela("TB_RPS", {"ID_RPS"});
    tabela.Load(conexao_, "select * from TB_RPS where ID_RPS = :ID", {rps_});
    // Row 0 is read next, so the load must have found the row.
    ASSERT_EQ(tabela.RowCount(), 1);
    Conferir(TLinhaTabelaRPS(tabela, 0));
}

TEST_F(LeituraRPS, AnUnknownColumnIsRefused) {
    platform::db::Query q(conexao_);
    q.Open("select ID_RPS from TB_RPS where ID_RPS = :ID", {rps_});
    // The query selects ID_RPS alone, so the first event column asked for has to throw; read as
    // empty instead, a misspelt column would pass for missing data.
    EXPECT_ANY_THROW(LerEventoNFSe(TLinhaConsultaRPS(q)));
}

}  // namespace
}  // namespace nfse
