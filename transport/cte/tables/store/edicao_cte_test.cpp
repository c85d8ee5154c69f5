/*
 * Exercises the edit session against a test database: what a save writes, when it is refused, and
 * what stays pending after a failure. The fixture stores the tax rules and one open CT-e, which
 * the tests open as number 1, series 1. Sessions change the cached groups and call Gravar, while
 * the fixture's own database object plays the other workstation and reads back what was stored.
 * Many sessions sit in a block of their own, so that they are closed before the results are
 * checked or the next one loads. The lost commit is tested on a second, server-based database
 * reached through a relay.
 */
#include "transport/cte/tables/store/edicao_cte.h"

#include "transport/cte/tables/store/escrita_cte.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/leitura_emissao_cte.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::Currency;
using platform::base::ERecusa;
using platform::db::CachedTable;
using platform::db::DbError;
using teste::BancoCTeTeste;
using G = TGrupoEdicaoCTe;
using teste::Erro;

Currency Reais(double v) {
    return Currency::FromDoubleBankers(v);
}

// The classification 200052 with its 2026 and 2027 rules (percent): 2026 IBS UF 0.1, CBS 0.9,
// reductions 60; 2027 IBS UF 0.05 and municipal 0.05 with 40 off, CBS 8.8 with 40 off, 10
// deferred and 20 refunded.
void PrepararRegras(BancoCTeTeste& banco) {
    // This rule ends on 2026-12-31 and the next starts the day after without an end, so one rule
    // applies to a given day. It names no deferral or refund, which is why the 2026 case expects
    // zero for both.
    banco.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, DT_FIM_VIGENCIA, "
        "CST_IBSCBS, ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, P_RED_IBSUF, P_RED_IBSMUN, "
        "P_RED_CBS, CBS_PENDENTE) values ('200052', '2026-01-01', '2026-12-31', '200', "
        "0.1, 0, 0.9, 60, 60, 60, 'N')");
    banco.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, CST_IBSCBS, ALIQ_IBSUF, "
        "ALIQ_IBSMUN, ALIQ_CBS, P_RED_IBSUF, P_RED_IBSMUN, P_RED_CBS, P_DIF_CBS, "
        "P_DEVTRIB_CBS, CBS_PENDENTE) values ('200052', '2027-01-01', '200', 0.05, 0.05, "
        "8.8, 40, 40, 40, 10, 20, 'N')");
}

// The framework builds a new fixture for each test, so the rules and the CT-e are set up afresh
// and no test depends on what another one saved.
class EdicaoCTeTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepararRegras(banco);
        criado = CriarCTe("MARIA", QDateTime(QDate(2027, 1, 15), QTime(9, 0)));
    }
    // Adds a row to a group with the CT-e's key and the given values.
    static int Incluir(CachedTable& t, const QVariantMap& valores, int numero = 1) {
        // A new cached row has to be given the CT-e's number and series like any other column,
        // because they are part of the key its table is written by. The series is fixed at 1,
        // matching the sessions opened here.
        const int r = t.AppendRow();
        t.SetValue(r, "ID_CTE", numero);
        t.SetValue(r, "ID_CTE_SERIE", 1);
        for (auto it = valores.begin(); it != valores.end(); ++it)
            t.SetValue(r, it.key(), it.value());
        return r;
    }
    // Counts in the database, not in the session's cache, and by the CT-e's number alone.
    int Contar(const char* tabela) {
        return banco
            .Valor(QStringLiteral("select count(*) from %1 where ID_CTE = 1")
                       .arg(QString::fromLatin1(tabela)))
            .toInt();
    }
    BancoCTeTeste banco;
    TIdentificacaoCTe criado;
};

// The first session inserts into all eleven groups below the header and changes the header itself.
// The second starts from the stored rows and mixes deletes, changes and inserts, so a save is also
// tried on rows that were loaded rather than appended.
TEST_F(EdicaoCTeTest, SavesEveryGroupWithInsertedChangedAndDeletedRows) {
    {
        TEdicaoCTeFireDAC e(1, 1);
        CachedTable& cab = e.ObterDados(G::geCabecalho);
        ASSERT_EQ(cab.RowCount(), 1);
        cab.SetValue(0, "OBS_GERAL", "CARGA FRAGIL");
        cab.SetValue(0, "VL_TOTAL_PRETACAO_SERVICO", QVariant::fromValue(Reais(1000)));
        Incluir(e.ObterDados(G::gePassagens), {{"PASSAGEM", "CAMPINAS"}});
        Incluir(e.ObterDados(G::gePassagens), {{"PASSAGEM", "JUNDIAI"}});
        Incluir(e.ObterDados(G::geNFe),
                {{"NFE_CHAVE", "35270112345678000195550010000000011000000010"}, {"NFE_PIN", "1"}});
        Incluir(e.ObterDados(G::geComponentes), {{"NOME", "FRETE PESO"}, {"VALOR", 800}});
        Incluir(e.ObterDados(G::geComponentes), {{"NOME", "PEDAGIO"}, {"VALOR", 200}});
        Incluir(e.ObterDados(G::geQuantidades),
                {{"ID_UNIDADE_MEDIDA", 2}, {"TIPO_MEDIDA", "PESO BRUTO"}, {"QUANTIDADE", 10.5}});
        Incluir(e.ObterDados(G::geSeguros), {{"ID_RESP_SEGURO", 5}, {"NOME_SEGURADORA", "SEG"}});
        Incluir(e.ObterDados(G::geObservacoesContribuinte),
                {{"IDENTIFICADOR_CAMPO", "PEDIDO"}, {"OBSERVACAO", "4512"}});
        Incluir(e.ObterDados(G::geObservacoesFisco),
                {{"IDENTIFICADOR_CAMPO", "REGIME"}, {"OBSERVACAO", "ESPECIAL"}});
        Incluir(e.ObterDados(G::geLacres), {{"LACRE", "L-001"}});
        Incluir(e.ObterDados(G::geOrdensColeta),
                {{"NUMERO", 77}, {"SERIE", "1"}, {"ID_UF", "SP"}, {"CNPJ", "12345678000195"}});
        Incluir(e.ObterDados(G::geMotoristas),
                {{"ID_MOTORISTA", 7}, {"CPF_CNPJ", "12345678909"}, {"TCAR_PLACA", "ABC1D23"}});
        Incluir(e.ObterDados(G::geNotas), {{"NUMERO", "4500"}, {"SERIE", "1"}, {"ID_MODELO", 1}});
        e.Gravar(Reais(0), Reais(0));
        EXPECT_FALSE(e.ObterDados(G::gePassagens).HasChanges()) << "accepted after the commit";
    }
    const char* tabelas[] = {
        "TB_CTE_FLUXO_PASSAGENS",   "TB_CTE_NFE",        "TB_CTE_COMPONENTES",
        "TB_CTE_CARGA_QUANTIDADES", "TB_CTE_SEGURADORA", "TB_CTE_OBS_CONTRIBUINTE",
        "TB_CTE_OBS_FISCO",         "TB_CTE_LACRE",      "TB_CTE_ORDEM_COLETA",
        "TB_CTE_MOTORISTA",         "TB_CTE_NF"};
    // Matched to tabelas by position: two passages and two components were added, and one row in
    // each of the other groups.
    const int esperados[] = {2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Contar(tabelas[i]), esperados[i]) << tabelas[i];
    EXPECT_EQ(banco.Coluna(1, 1, "OBS_GERAL").toString(), "CARGA FRAGIL");
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_RTC_FEDERAL").toInt(), 0)
        << "no classification, no own debits";

    {
        TEdicaoCTeFireDAC e(1, 1);
        CachedTable& passagens = e.ObterDados(G::gePassagens);
        ASSERT_EQ(passagens.RowCount(), 2);
        // The load has no order by, so either passage may be row 0; the check below therefore
        // looks at the count and not at the name left.
        passagens.DeleteRow(0);
        CachedTable& comp = e.ObterDados(G::geComponentes);
        // Found by name for the same reason: the row order of a loaded group is not fixed.
        for (int r = 0; r < comp.RowCount(); ++r)
            if (comp.Value(r, "NOME").toString() == "PEDAGIO")
                comp.SetValue(r, "VALOR", 250);
        // A delete and an insert in one group, both carried out by the same save.
        e.ObterDados(G::geLacres).DeleteRow(0);
        Incluir(e.ObterDados(G::geLacres), {{"LACRE", "L-002"}});
        e.Gravar(Reais(0), Reais(0));
    }
    EXPECT_EQ(Contar("TB_CTE_FLUXO_PASSAGENS"), 1);
    EXPECT_EQ(
        teste::Decimal(banco.Valor("select VALOR from TB_CTE_COMPONENTES where NOME = 'PEDAGIO'")),
        250.0);
    // Without a where clause this reads the table's single row, so L-001 must be gone and L-002
    // stored.
    EXPECT_EQ(banco.Valor("select LACRE from TB_CTE_LACRE").toString(), "L-002");
}

// The session loads the header before the other workstation changes it, so its cached
// CARAC_AD_SERV is out of date. Writing the whole row would put the old value back; writing
// OBS_GERAL alone keeps both changes.
TEST_F(EdicaoCTeTest, WritesOnlyTheChangedColumnsOfARow) {
    TEdicaoCTeFireDAC e(1, 1);
    banco.Exec("update TB_CTE set CARAC_AD_SERV = 'OUTRA ESTACAO' where ID_CTE = 1");
    e.ObterDados(G::geCabecalho).SetValue(0, "OBS_GERAL", "MINHA");
    e.Gravar(Reais(0), Reais(0));
    EXPECT_EQ(banco.Coluna(1, 1, "OBS_GERAL").toString(), "MINHA");
    EXPECT_EQ(banco.Coluna(1, 1, "CARAC_AD_SERV").toString(), "OUTRA ESTACAO");
}

TEST_F(EdicaoCTeTest, RefusesARowLockedElsewhereAtOnceAndKeepsTheChanges) {
    TEdicaoCTeFireDAC e(1, 1);
    e.ObterDados(G::geCabecalho).SetValue(0, "OBS_GERAL", "MINHA");
    {
        platform::db::Connection outra(banco.Params());
        // The update is left uncommitted, so this transaction holds the row lock while the session
        // tries to save.
        outra.StartTransaction(platform::db::WriteTransaction::Options({}));
        outra.ExecSQL("update TB_CTE set CARAC_AD_TRANS = 'X' where ID_CTE = 1");
        try {
            // The session's transaction does not wait for locks, so the conflict comes back at
            // once instead of hanging the test.
            e.Gravar(Reais(0), Reais(0));
            ADD_FAILURE() << "saved over a row locked elsewhere";
        } catch (const platform::db::LockConflictError& erro) {
            // The user reads the system's words, not the engine's.
            EXPECT_EQ(erro.Mensagem(), kCTeEmUsoEmOutraEstacao);
        }
        // Gives the lock back, or the second save would be refused like the first.
        outra.Rollback();
    }
    EXPECT_TRUE(banco.Coluna(1, 1, "OBS_GERAL").isNull());
    // The same session saves again without setting the value a second time, which works because
    // the failed save never accepted the changes.
    e.Gravar(Reais(0), Reais(0));
    EXPECT_EQ(banco.Coluna(1, 1, "OBS_GERAL").toString(), "MINHA") << "kept for the next save";
}

TEST_F(EdicaoCTeTest, RefusesACTeWithKeyOrProtocolOrNoLongerOpen) {
    const QString recusa = QStringLiteral(
        "Só é possível editar um CT-e em aberto e sem chave gravada. Confira a situação na "
        "manutenção.");
    // One state for each way Gravar's check can fail: a key, a protocol, a status other than "A",
    // and no row at all.
    const char* estados[] = {
        "update TB_CTE set AUT_CHAVE = '3527' where ID_CTE = 1",
        "update TB_CTE set AUT_PROTOCOLO = '1352' where ID_CTE = 1",
        "update TB_CTE set ID_STATUS = 'E' where ID_CTE = 1",
        "delete from TB_CTE where ID_CTE = 1",
    };
    for (const char* estado : estados) {
        SCOPED_TRACE(estado);
        // Puts the CT-e back to open, without key or protocol, before the next state is tried; it
        // would also create the row again if it were missing.
        banco.Exec(
            "update or insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, AUT_CHAVE, "
            "AUT_PROTOCOLO) values (1, 1, 'A', null, null) matching (ID_CTE, "
            "ID_CTE_SERIE)");
        TEdicaoCTeFireDAC e(1, 1);
        e.ObterDados(G::geCabecalho).SetValue(0, "OBS_GERAL", "MINHA");
        Incluir(e.ObterDados(G::geLacres), {{"LACRE", "L-009"}});
        // Applied after the session has loaded, so the cached header still looks open and only the
        // check on the locked database row can refuse the save.
        banco.Exec(QString::fromLatin1(estado));
        EXPECT_EQ(Erro<ERecusa>([&] { e.Gravar(Reais(0), Reais(0)); }), recusa);
        // The check comes before the groups are applied, so the new seal never reached its table.
        EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_LACRE").toInt(), 0);
    }
    // Number 9 does not exist, so the refusal comes from the constructor and not from a save.
    EXPECT_EQ(Erro<ERecusa>([] { TEdicaoCTeFireDAC e(9, 1); }),
              "O CT-e selecionado não foi localizado.");
}

// The header and the passages come before the seals in the group order, so both are already
// written in the transaction when the seal fails. Finding neither in the database shows that the
// rollback covers the groups that had succeeded.
TEST_F(EdicaoCTeTest, AFailingGroupIsNamedAndNothingIsWritten) {
    TEdicaoCTeFireDAC e(1, 1);
    e.ObterDados(G::geCabecalho).SetValue(0, "OBS_GERAL", "MINHA");
    Incluir(e.ObterDados(G::gePassagens), {{"PASSAGEM", "CAMPINAS"}});
    // This insert repeats the key the other workstation stores next, which makes TB_CTE_LACRE the
    // failing group.
    Incluir(e.ObterDados(G::geLacres), {{"LACRE", "L-001"}});
    // Another workstation stored the same seal meanwhile.
    banco.Exec("insert into TB_CTE_LACRE (ID_CTE, ID_CTE_SERIE, LACRE) values (1, 1, 'L-001')");
    EXPECT_EQ(Erro<DbError>([&] { e.Gravar(Reais(0), Reais(0)); }),
              "Falha ao confirmar as alterações em TB_CTE_LACRE. Confira os dados e tente "
              "novamente.");
    EXPECT_TRUE(banco.Coluna(1, 1, "OBS_GERAL").isNull());
    EXPECT_EQ(Contar("TB_CTE_FLUXO_PASSAGENS"), 0);
    EXPECT_TRUE(e.ObterDados(G::gePassagens).HasChanges()) << "the changes wait for a retry";
}

// Three saves follow the one debit row: the first creates it with 16.50 and 76, the second
// replaces the values with 1.25 and 5.75, and the third, with a blank classification, must not
// touch it.
TEST_F(EdicaoCTeTest, StoresTheOwnDebitsOnlyWithAClassification) {
    {
        TEdicaoCTeFireDAC e(1, 1);
        e.ObterDados(G::geCabecalho).SetValue(0, "RTC_CCLASSTRIB", "200052");
        e.Gravar(Reais(16.5), Reais(76));
    }
    const auto debito = [&](const char* c) {
        return teste::Decimal(
            banco.Valor(QStringLiteral("select %1 from TB_CTE_RTC_FEDERAL where ID_CTE = 1 and "
                                       "ID_CTE_SERIE = 1")
                            .arg(QString::fromLatin1(c))));
    };
    EXPECT_EQ(debito("PIS_PROPRIO"), 16.5);
    EXPECT_EQ(debito("COFINS_PROPRIO"), 76.0);
    {
        TEdicaoCTeFireDAC e(1, 1);
        // The header is not changed here; the classification loaded from the database is enough
        // for the debits to be written.
        e.Gravar(Reais(1.25), Reais(5.75));
    }
    EXPECT_EQ(debito("PIS_PROPRIO"), 1.25) << "updated, not inserted twice";
    EXPECT_EQ(debito("COFINS_PROPRIO"), 5.75);
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_RTC_FEDERAL").toInt(), 1);
    {
        TEdicaoCTeFireDAC e(1, 1);
        // Spaces count as blank because Gravar trims the value, so the amounts of 9 are not
        // stored.
        e.ObterDados(G::geCabecalho).SetValue(0, "RTC_CCLASSTRIB", "  ");
        e.Gravar(Reais(9), Reais(9));
    }
    EXPECT_EQ(debito("PIS_PROPRIO"), 1.25) << "a blank classification leaves the row alone";
}

// The IBS/CBS figures of a CT-e, worked out by hand from the rules of PrepararRegras.
struct CasoRTC {
    // The cases are filled by position, so a field added or moved here must be added or moved in
    // every case as well.
    const char* nome;
    const char* emissao;
    double prestacao, icms, pis, cofins;
    // base, UF, municipal, CBS; effective UF, effective CBS; deferred CBS; refunded CBS
    double base, vUF, vMun, vCBS, efetUF, efetCBS, vDifCBS, vDevCBS;
};

// The two emission times are one hour apart, on either side of the change of rule, so a wrong day
// boundary would pick the wrong percentages. Both cases run on the same CT-e, the second replacing
// the figures of the first.
TEST_F(EdicaoCTeTest, ComputesTheTaxReformFiguresFromTheRuleOfTheEmissionDay) {
    const CasoRTC casos[] = {
        // 2026: 1000 - 120 ICMS - 16.50 PIS - 76 COFINS = 787.50; UF 0.1 x 40% = 0.04% = 0.315
        // -> 0.32; CBS 0.9 x 40% = 0.36% = 2.835 -> 2.84.
        {"2026", "2026-12-31 23:00:00", 1000, 120, 16.5, 76, 787.5, 0.32, 0, 2.84, 0.04, 0.36, 0,
         0},
        // 2027: 1000 - 120 = 880 (the own debits no longer count); UF and municipal 0.05 x 60%
        // = 0.03% = 0.264 -> 0.26; CBS 8.8 x 60% = 5.28% = 46.464, 10% deferred (4.6464 ->
        // 4.65) leaves 46.46 - 4.65 = 41.81; 20% of it refunded: 8.362 -> 8.36.
        {"2027", "2027-01-01 00:00:00", 1000, 120, 16.5, 76, 880, 0.26, 0.26, 41.81, 0.03, 5.28,
         4.65, 8.36},
    };
    for (const CasoRTC& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            TEdicaoCTeFireDAC e(1, 1);
            CachedTable& cab = e.ObterDados(G::geCabecalho);
            cab.SetValue(0, "RTC_CCLASSTRIB", "200052");
            cab.SetValue(0, "DT_HORA_EMISSAO", QDateTime::fromString(c.emissao, Qt::ISODate));
            cab.SetValue(0, "VL_TOTAL_PRETACAO_SERVICO", QVariant::fromValue(Reais(c.prestacao)));
            cab.SetValue(0, "VL_ICMS", QVariant::fromValue(Reais(c.icms)));
            e.Gravar(Reais(c.pis), Reais(c.cofins));
            // Read from the cached header after the save, without reloading: the value arrives
            // there through the figures Gravar copies back.
            EXPECT_DOUBLE_EQ(teste::Decimal(cab.Value(0, "RTC_VL_CBS")), c.vCBS)
                << "the session shows what the database computed";
        }
        // Read again from the database, so the figures are checked as stored and not just as
        // cached.
        const TTributacaoEmissaoCTe t = LerTributacaoCTe(1, 1);
        EXPECT_EQ(t.Classificacao, "200052");
        EXPECT_DOUBLE_EQ(t.Base, c.base);
        EXPECT_DOUBLE_EQ(t.ValorUF, c.vUF);
        EXPECT_DOUBLE_EQ(t.ValorMunicipio, c.vMun);
        EXPECT_DOUBLE_EQ(t.ValorCBS, c.vCBS);
        EXPECT_DOUBLE_EQ(t.EfetivaUF, c.efetUF);
        EXPECT_DOUBLE_EQ(t.EfetivaCBS, c.efetCBS);
        EXPECT_DOUBLE_EQ(t.ValorDiferidoCBS, c.vDifCBS);
        EXPECT_DOUBLE_EQ(t.ValorDevolvidoCBS, c.vDevCBS);
        // The base tells the cases apart: 880 stands for the 2027 rule and anything else for the
        // 2026 one. A new case with another base would be held to the 2026 percentages.
        EXPECT_DOUBLE_EQ(t.ReducaoCBS, c.base == 880 ? 40 : 60);
        EXPECT_DOUBLE_EQ(t.DiferimentoCBS, c.base == 880 ? 10 : 0);
        EXPECT_DOUBLE_EQ(t.DevolucaoCBS, c.base == 880 ? 20 : 0);
        EXPECT_DOUBLE_EQ(t.AliquotaCBS, c.base == 880 ? 8.8 : 0.9);
        EXPECT_DOUBLE_EQ(t.ValorDevolvidoUF, 0);

        // The preview gives the same four figures and writes nothing.
        platform::db::Connection conexao(banco.Params());
        // Calls the preview with the amounts of the case and returns base, UF, municipal and CBS
        // values in the order of the select list, which esperados follows.
        const auto previa = [&](double prestacao) {
            platform::db::Query q(conexao);
            q.Open(
                "select RTC_VL_BC_IBSCBS, RTC_VL_IBSUF, RTC_VL_IBSMUN, RTC_VL_CBS from "
                "SP_CTE_RTC_PREVIA(?, ?, ?, ?, ?, ?, ?)",
                {"200052", 0, QDateTime::fromString(c.emissao, Qt::ISODate), prestacao, c.icms,
                 c.pis, c.cofins});
            QVector<double> v;
            for (int i = 0; i < 4; ++i)
                v << q.Fields(i).AsFloat();
            q.Close();
            return v;
        };
        const QVector<double> v = previa(c.prestacao);
        const double esperados[] = {c.base, c.vUF, c.vMun, c.vCBS};
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(v[i], esperados[i]) << i;
        // With ICMS and own debits unchanged, 1000 more of service raises the base by exactly
        // 1000: 787.50 becomes 1787.50, and 880 becomes 1880.
        EXPECT_DOUBLE_EQ(previa(c.prestacao + 1000)[0], c.base + 1000);
        EXPECT_DOUBLE_EQ(LerTributacaoCTe(1, 1).Base, c.base) << "the preview stored nothing";
        EXPECT_DOUBLE_EQ(LerTributacaoCTe(1, 1).ValorCBS, c.vCBS);
    }
    // A blank classification empties them.
    {
        TEdicaoCTeFireDAC e(1, 1);
        e.ObterDados(G::geCabecalho).SetValue(0, "RTC_CCLASSTRIB", QVariant());
        e.Gravar(Reais(0), Reais(0));
    }
    // A sample from the different kinds of figure: base, value, effective rate, deferral, refund
    // and rate. They must be null, not zero.
    for (const char* col : {"RTC_VL_BC_IBSCBS", "RTC_VL_CBS", "RTC_EFET_UF", "RTC_VDIF_CBS",
                            "RTC_VDEV_CBS", "RTC_ALIQ_IBSUF"})
        EXPECT_TRUE(banco.Coluna(1, 1, col).isNull()) << col;
}

TEST_F(EdicaoCTeTest, ALostCommitAnswerBlocksTheSessionUntilItIsReopened) {
    // The answer can be lost only on a network link, so the test is skipped where no server is
    // available.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoCTeTeste servidor(testsupport::BancoTeste::Modo::Servidor);
    servidor.InserirCTe(1, 1);
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    via.port = relay.Porta();
    // The session takes its connection from this definition, so it must point to the relay before
    // the session is created.
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, via);
    TEdicaoCTeFireDAC e(1, 1);
    e.ObterDados(G::geCabecalho).SetValue(0, "OBS_GERAL", "PERDIDA");
    // Armed just before the commit, so that the load, the lock and the writes pass normally and
    // the link fails during the commit itself.
    escrita_cte::DefinirAntesDeConfirmarCTe([&relay] { relay.Armar(); });
    EXPECT_EQ(Erro<DbError>([&] { e.Gravar(Reais(0), Reais(0)); }),
              "Não foi possível confirmar a gravação. Confira o CT-e na lista antes de tentar "
              "novamente.");
    // The hook holds a reference to the local relay, so it is removed before a later save could
    // call it.
    escrita_cte::DefinirAntesDeConfirmarCTe({});
    // Makes sure the error came from the cut link and not from some other failure of the save.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(e.ConfirmacaoIndeterminada());
    // The second attempt is refused by the flag alone, with a message different from the first.
    EXPECT_EQ(Erro<ERecusa>([&] { e.Gravar(Reais(0), Reais(0)); }),
              "A confirmação anterior ficou indeterminada. Confira o CT-e na lista antes de "
              "tentar novamente.");
    // Back to the direct port, so the new session does not depend on the cut relay.
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, servidor.Params());
    TEdicaoCTeFireDAC reaberta(1, 1);
    reaberta.ObterDados(G::geCabecalho).SetValue(0, "CARAC_AD_SERV", "DEPOIS");
    // A new session starts with the flag clear; the save passes as long as it does not throw.
    reaberta.Gravar(Reais(0), Reais(0));
}

}  // namespace
}  // namespace transport
