// The RPS editing session on Firebird: opening with its next numbers, the refused deletions,
// the draft record, company defaults, the IBS/CBS preview, and the write: a new RPS with every
// list in one transaction, the lock-and-compare against changes of another session, the
// read-back, a reserved RPS, a failing row, a row held elsewhere and a lost commit.
#include "nfse/editor/store/sessao_rps.h"

#include "nfse/rps/core/gravacao_rps.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "nfse/rps/store/testing/banco_rps_relay_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <functional>

namespace nfse {
namespace {

namespace msg = mensagens_sessao_rps;
using platform::base::TDateTime;
using platform::db::CachedTable;
using Conj = TConjuntoRPS;
using teste::Falha;
using teste::M;

// The amount keeps the type M returns inside the variant, so a cell receives a decimal value as it
// would from the tab, not a text that still has to be parsed.
QVariant V(const char* texto) {
    return QVariant::fromValue(M(texto));
}
// Whole hours only. The default of 10:00 matters little for an RPS read from the database. For a
// new one the hour shows which date columns keep the time and which drop it.
TDateTime Dia(int ano, int mes, int dia, int hora = 10) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(hora, 0));
}

// Each test gets its own database object and a session that reaches it by definition name. banco_
// is declared first so that it is built before sessao_ and destroyed after it. Rows are prepared
// and checked through banco_, while edits go through sessao_.
class SessaoRPS : public ::testing::Test {
protected:
    SessaoRPS() {
        // The members are already built when this body runs, so sessao_ received the name before
        // it was registered. That works because the session connects only to read or write, and
        // the first such call comes after this line.
        testsupport::RegistrarDefinicao(QStringLiteral("SessaoRPS"), banco_.Params());
        // Customer 5 is the complete one: its city resolves to a municipality code when the taker
        // data is copied on a save, and the status 'L' is listed as ATIVO.
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INSCESTRG, "
            "CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCEP, CLI_EMAIL, CLI_ENDCIDADE, "
            "CLI_ENDUF, CLI_SITUACAO) values (5, 'CLIENTE CURITIBA', '11222333000181', 'ISENTO', "
            "'RUA XV', '10', 'CENTRO', '80000000', 'c@c.com', 'CURITIBA', 'PR', 'L')");
        // Customer 6 is the sparse one: most columns are null, no municipality matches its city
        // and state, and the status 'B' is listed as INATIVO.
        banco_.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_ENDCIDADE, CLI_ENDUF, "
            "CLI_SITUACAO) values (6, 'CLIENTE LONGE', 'CIDADE INEXISTENTE', 'ZZ', 'B')");
    }

    // A stored draft of 2025 for customer 5 with items 1, 2 and 5 and one row in each list.
    int Armazenado() {
        const int id = banco_.NovoRPS();
        // The 2025 competence keeps the IBS/CBS calculation out of tests that do not change it.
        // The blank NFSE_IND_DEST is deliberate, since the draft has to read it as "0".
        banco_.Exec(
            "update TB_RPS set ID_CLIENTE = 5, DTHR_EMISSAO = '2025-06-10 10:00', "
            "DTHR_COMPETENCIA = '2025-06-10', NFSE_COD_TRIB_NACIONAL = '010101', NFSE_COD_NBS = "
            "'115022000', VLR_ALIQUOTA = 2, VLR_LIQUIDO = 0, NFSE_IND_DEST = ' ' where ID_RPS = "
            ":ID",
            {id});
        // The gap between 2 and 5 tells the highest number plus one (6) from the row count plus
        // one (4). Item 2 has a null value, so the services add up to 100 + 500 = 600.
        for (const int item : {1, 2, 5})
            banco_.Exec(
                "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, "
                "VALOR_SERVICO) values (:ID, :I, 1, :V)",
                {id, item, item == 2 ? QVariant() : QVariant(item * 100)});
        // The child keys differ from list to list, so a counter taken from the wrong list shows
        // up: document 3 gives 4, unit 2 gives 3, adjustment 4 gives 5, charge 1 gives 2, detail 7
        // gives 8 and discount 2 gives 3.
        banco_.Exec(
            "insert into TB_RPS_DOC_AJUSTE (ID_RPS, ID_DOCUMENTO, VALOR_APLICADO) values "
            "(:ID, 3, 10)",
            {id});
        banco_.Exec("insert into TB_RPS_IMOVEL (ID_RPS, ID_UNIDADE, CEP) values (:ID, 2, '1')",
                    {id});
        // This adjustment belongs to unit 2, which is what makes the session refuse to remove that
        // unit while the adjustment is still in its list.
        banco_.Exec(
            "insert into TB_RPS_IMOVEL_AJUSTE (ID_RPS, ID_UNIDADE, ID_AJUSTE, VALOR) "
            "values (:ID, 2, 4, 1)",
            {id});
        banco_.Exec(
            "insert into TB_RPS_COND_COBRANCA (ID_RPS, ID_COBRANCA, VALOR) values (:ID, "
            "1, 5)",
            {id});
        // The detail hangs on charge 1 and blocks its removal in the same way.
        banco_.Exec(
            "insert into TB_RPS_COND_DETALHE (ID_RPS, ID_COBRANCA, ID_DETALHE, VALOR) "
            "values (:ID, 1, 7, 2)",
            {id});
        banco_.Exec(
            "insert into TB_RPS_COND_DESCONTO (ID_RPS, ID_DESCONTO, VALOR) values (:ID, "
            "2, 1)",
            {id});
        return id;
    }
    // A stored RPS, first changed by the update given (its key bound to :ID), opened in the
    // session.
    int AbrirArmazenado(const char* atualizacao = nullptr) {
        const int id = Armazenado();
        // The update has to run before Abrir, so that it belongs to the image the session later
        // compares with the database. Run afterwards, it would count as a change by another
        // session and the save would be refused.
        if (atualizacao)
            banco_.Exec(atualizacao, {id});
        // The user, the date and the zero rate serve only a new RPS. The stored one keeps its own
        // values, such as the rate of 2 that the draft test reads back.
        sessao_.Abrir(id, 1, Dia(2027, 1, 1), {});
        return id;
    }
    // The count goes through the fixture's database object and not through the session, so it
    // shows what the session has committed and not what it merely holds in memory.
    int Contar(const char* sql, const QVariantList& v = {}) {
        return banco_.Scalar(QString::fromLatin1(sql), v).toInt();
    }
    void Empresa(const char* sql) { banco_.Exec(sql); }

    teste::BancoRPS banco_;
    TSessaoRPSFireDAC sessao_{QStringLiteral("SessaoRPS")};
};

// Covers the numbering on both paths: a stored RPS continues after its highest keys, and a new one
// starts each list at 1.
TEST_F(SessaoRPS, OpeningAStoredRPSHandsOutTheNextNumbers) {
    AbrirArmazenado();
    const std::pair<Conj, int> esperados[] = {{Conj::Itens, 6},
                                              {Conj::DocumentosAjuste, 4},
                                              {Conj::UnidadesImobiliarias, 3},
                                              {Conj::AjustesImobiliarios, 5},
                                              {Conj::CobrancasCondominio, 2},
                                              {Conj::DetalhesCondominio, 8},
                                              {Conj::DescontosCondominio, 3}};
    for (const auto& [conjunto, proximo] : esperados)
        EXPECT_EQ(sessao_.ProximoNumero(conjunto), proximo) << int(conjunto);
    CachedTable& itens = sessao_.Conjunto(Conj::Itens);
    // The number is used up as soon as the row is created. Two calls without a save in between
    // give 6 and then 7, so unsaved rows never share a key.
    EXPECT_EQ(itens.Value(sessao_.NovaLinha(Conj::Itens), "ID_RPS_ITENS").toInt(), 6);
    EXPECT_EQ(itens.Value(sessao_.NovaLinha(Conj::Itens), "ID_RPS_ITENS").toInt(), 7);
    // The second argument is the number of the parent charge, not its row index, and it lands in
    // ID_COBRANCA.
    const int detalhe = sessao_.NovaLinha(Conj::DetalhesCondominio, 1);
    EXPECT_EQ(sessao_.Conjunto(Conj::DetalhesCondominio).Value(detalhe, "ID_COBRANCA").toInt(), 1);

    // A new RPS starts every list at 1 with its defaults.
    TSessaoRPSFireDAC nova(QStringLiteral("SessaoRPS"));
    nova.Abrir(0, 4, Dia(2027, 2, 3, 15), M("3.5"));
    for (const auto& [conjunto, proximo] : esperados)
        EXPECT_EQ(nova.ProximoNumero(conjunto), 1) << int(conjunto);
    const CachedTable& m = nova.Mestre();
    ASSERT_EQ(m.RowCount(), 1);
    EXPECT_EQ(m.Value(0, "USUARIO_CADASTRO").toInt(), 4);
    // One reference moment feeds two columns: the competence is cut to midnight of 3 February,
    // while the emission below keeps 15:00.
    EXPECT_EQ(m.Value(0, "DTHR_COMPETENCIA").toDateTime(), QDateTime(QDate(2027, 2, 3), QTime()));
    EXPECT_EQ(m.Value(0, "DTHR_EMISSAO").toDateTime(), QDateTime(QDate(2027, 2, 3), QTime(15, 0)));
    EXPECT_EQ(m.Value(0, "NFSE_IND_DEST").toString(), QStringLiteral("0"));
    EXPECT_EQ(m.Value(0, "NFSE_COMEX_EXPORTACAO").toString(), QStringLiteral("N"));
    EXPECT_EQ(m.Value(0, "VLR_ALIQUOTA").value<Currency>(), M("3.5"));
    EXPECT_EQ(m.Value(0, "VLR_LIQUIDO").value<Currency>(), Currency());
    EXPECT_EQ(m.Value(0, "RETISSQN_ORIGEM").toInt(), 0);

    // A code that is not stored ends in a refusal instead of opening an empty RPS. Falha runs the
    // call and hands back the text of the error raised.
    EXPECT_EQ(Falha([&] { nova.Abrir(9999, 1, Dia(2027, 1, 1), {}); }), msg::kIndisponivel);
}

// Checks that parents with children cannot be removed, and that a removal done in the right order
// reaches the database.
TEST_F(SessaoRPS, AChargeWithDetailsAndAUnitWithAdjustmentsStay) {
    sessao_.Abrir(Armazenado(), 1, Dia(2027, 1, 1), {});
    // ExcluirLinha takes a row position. Row 0 is charge number 1 here, and in the next call row 0
    // is unit number 2.
    EXPECT_EQ(Falha([&] { sessao_.ExcluirLinha(Conj::CobrancasCondominio, 0); }),
              msg::kExcluaDetalhes);
    EXPECT_EQ(Falha([&] { sessao_.ExcluirLinha(Conj::UnidadesImobiliarias, 0); }),
              msg::kExcluaAjustes);
    EXPECT_EQ(sessao_.Conjunto(Conj::CobrancasCondominio).RowCount(), 1);
    EXPECT_EQ(sessao_.Conjunto(Conj::UnidadesImobiliarias).RowCount(), 1);
    // Children go first. Once the only detail and the only adjustment are gone from the lists,
    // their charge and unit may be removed, even though nothing has been written yet.
    sessao_.ExcluirLinha(Conj::DetalhesCondominio, 0);
    sessao_.ExcluirLinha(Conj::CobrancasCondominio, 0);
    sessao_.ExcluirLinha(Conj::AjustesImobiliarios, 0);
    sessao_.ExcluirLinha(Conj::UnidadesImobiliarias, 0);
    // A confirmed result also means that the read-back found the stored lists equal to the edited
    // ones, including the lists that are now empty.
    const TResultadoGravacaoRPS r = sessao_.GravarRascunho();
    ASSERT_EQ(r.Estado, TEstadoGravacaoRPS::rpsConfirmado) << r.Mensagem.toStdString();
    EXPECT_EQ(Contar("select count(*) from TB_RPS_COND_COBRANCA"), 0);
    EXPECT_EQ(Contar("select count(*) from TB_RPS_IMOVEL_AJUSTE"), 0);
    EXPECT_EQ(Contar("select count(*) from TB_RPS_IMOVEL"), 0);
}

// Follows the stored columns into the draft record that the rules work on, with the normalising
// done on the way.
TEST_F(SessaoRPS, TheDraftReadsTheOpenRPS) {
    AbrirArmazenado();
    const TRascunhoRPS r = sessao_.LerRascunho();
    EXPECT_EQ(r.Cliente, 5);
    EXPECT_EQ(r.ServicoNacional, QStringLiteral("010101"));
    // A blank indicator is the taker; null and zero line values; no special group for 010101.
    EXPECT_EQ(r.IndicadorDestinatario, QStringLiteral("0"));
    EXPECT_FALSE(r.DestinatarioSeparado);
    ASSERT_EQ(r.Itens.size(), 3u);
    // TemValor separates "no value typed" from a value of zero: item 1 holds 100, while item 2 is
    // null and only counts as nothing in the sum of 600.
    EXPECT_TRUE(r.Itens[0].TemValor);
    EXPECT_FALSE(r.Itens[1].TemValor);
    EXPECT_EQ(r.Totais.ValorServicos, M("600"));
    EXPECT_EQ(r.Totais.AliquotaISS, M("2"));
    // The unit and the charge do exist in the session's lists. The draft leaves them out because
    // service code 010101 calls for neither group, so rows left from another service do not reach
    // the rules.
    EXPECT_TRUE(r.OperacaoImobiliaria.Unidades.empty());
    EXPECT_TRUE(r.Condominio.Cobrancas.empty());
    ASSERT_EQ(r.DocumentosAjuste.size(), 1u);
    EXPECT_EQ(r.DocumentosAjuste[0].ValorAplicado, M("10"));

    CachedTable& itens = sessao_.Conjunto(Conj::Itens);
    // Row 1 is item 2, the one stored with null. After a typed zero it counts as having a value.
    itens.SetValue(1, "VALOR_SERVICO", V("0"));
    EXPECT_TRUE(sessao_.LerRascunho().Itens[1].TemValor);
    // The condominium code reads its charges.
    sessao_.Mestre().SetValue(0, "NFSE_COD_TRIB_NACIONAL", QStringLiteral(" 990501 "));
    const TRascunhoRPS c = sessao_.LerRascunho();
    // The code was set with spaces on both sides and still selects the condominium group, so it is
    // trimmed before the comparison. The detail arrives nested in its charge and not as a separate
    // list.
    ASSERT_EQ(c.Condominio.Cobrancas.size(), 1u);
    ASSERT_EQ(c.Condominio.Cobrancas[0].Detalhes.size(), 1u);
}

TEST_F(SessaoRPS, CompanyDefaultsFillANewRPSAndOnlyTheEmptyFieldsOfAStoredOne) {
    // The expected mapping is: EMP_ISS_CODB fills the national code and the service list code,
    // EMP_ISS_CODA fills the NBS and the municipal code. The upsert works whether or not company 1
    // is already there.
    Empresa(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_ISS_CODA, EMP_ISS_CODB, "
        "EMP_NFSE_CCLASSTRIB, EMP_NFSE_CST_PISCOFINS, EMP_NFSE_ALIQ_PIS, "
        "EMP_NFSE_ALIQ_COFINS, EMP_ISS_ALIQUOTA) values (1, '115022000', '010101', "
        "'200001', '01', 0.65, 3, 2.75) matching (EMP_IDEMPRESA)");
    EXPECT_EQ(sessao_.AliquotaISSConfigurada(), M("2.75"));
    // The ISS rate is read from the company first and passed to Abrir, which puts it into the new
    // master; the other defaults follow in the next call and need an open RPS.
    sessao_.Abrir(0, 1, Dia(2027, 1, 1), sessao_.AliquotaISSConfigurada());
    sessao_.CarregarPadroesFiscaisEmpresa();
    const CachedTable& m = sessao_.Mestre();
    EXPECT_EQ(m.Value(0, "NFSE_COD_TRIB_NACIONAL").toString(), QStringLiteral("010101"));
    EXPECT_EQ(m.Value(0, "COD_LISTA_SERVICO").toString(), QStringLiteral("010101"));
    EXPECT_EQ(m.Value(0, "NFSE_COD_NBS").toString(), QStringLiteral("115022000"));
    EXPECT_EQ(m.Value(0, "COD_TRIB_MUNICIPIO").toString(), QStringLiteral("115022000"));
    EXPECT_EQ(m.Value(0, "NFSE_CCLASSTRIB").toString(), QStringLiteral("200001"));
    EXPECT_EQ(m.Value(0, "NFSE_CST_PISCOFINS").toString(), QStringLiteral("01"));
    EXPECT_EQ(m.Value(0, "NFSE_ALIQ_PIS").value<Currency>(), M("0.65"));
    EXPECT_EQ(m.Value(0, "VLR_ALIQUOTA").value<Currency>(), M("2.75"));

    const int id = Armazenado();
    // The stored RPS has its own national code and a COFINS rate of 7.6, both different from the
    // company's, so an overwrite would be visible.
    banco_.Exec(
        "update TB_RPS set NFSE_COD_TRIB_NACIONAL = '990101', NFSE_ALIQ_COFINS = 7.6 "
        "where ID_RPS = :ID",
        {id});
    TSessaoRPSFireDAC outra(QStringLiteral("SessaoRPS"));
    outra.Abrir(id, 1, Dia(2027, 1, 1), {});
    outra.CarregarPadroesFiscaisEmpresa();
    const CachedTable& o = outra.Mestre();
    EXPECT_EQ(o.Value(0, "NFSE_COD_TRIB_NACIONAL").toString(), QStringLiteral("990101"));
    // The classification stays null although the company has one, because the service codes are
    // offered to a new RPS only. The CST and the PIS rate were empty and are filled; COFINS keeps
    // 7.6 and does not become 3.
    EXPECT_TRUE(o.Value(0, "NFSE_CCLASSTRIB").isNull());
    EXPECT_EQ(o.Value(0, "NFSE_CST_PISCOFINS").toString(), QStringLiteral("01"));
    EXPECT_EQ(o.Value(0, "NFSE_ALIQ_PIS").value<Currency>(), M("0.65"));
    EXPECT_EQ(o.Value(0, "NFSE_ALIQ_COFINS").value<Currency>(), M("7.6"));

    // A missing company changes nothing; a null rate is 0.
    banco_.Exec("delete from TBEMPRESA");
    // Without a company row the rate comes back as zero and no error is raised, so a new RPS can
    // still be opened.
    EXPECT_EQ(sessao_.AliquotaISSConfigurada(), Currency());
}

TEST_F(SessaoRPS, APreviewBefore2026LeavesTheIBSCBSColumns) {
    // The last hour of 2025 is the edge of the rule: the competence has to count by its day and
    // not be rounded up into 2026. 'XYZ' is a marker that any write to the column would replace.
    AbrirArmazenado(
        "update TB_RPS set DTHR_COMPETENCIA = '2025-12-31 23:00', NFSE_CST_IBSCBS = "
        "'XYZ' where ID_RPS = :ID");
    EXPECT_EQ(sessao_.AtualizarRTC(), msg::kRTCNaoAplicavel);
    EXPECT_EQ(sessao_.Mestre().Value(0, "NFSE_CST_IBSCBS").toString(), QStringLiteral("XYZ"));
    // The row state matters as much as the value: a preview that does not apply must not leave the
    // master marked as changed.
    EXPECT_EQ(sessao_.Mestre().State(0), platform::db::RowState::Unchanged);
}

// Sets up one classification with one rule and checks that the preview fills the master in memory,
// stores nothing and stops on incomplete recipient data.
TEST_F(SessaoRPS, ThePreviewOf2026WritesTheIBSCBSColumnsAndChecksTheRecipient) {
    banco_.Exec(
        "update or insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, "
        "P_RED_IBS, P_RED_CBS) values ('200001', '200', 'TESTE', 60, 60) matching "
        "(CCLASSTRIB)");
    // The rule is valid from 2026-01-01 and so covers the competence of 2026-07-01 used below. Its
    // CST and NFSE_CINDOP are the values expected in the master afterwards.
    banco_.Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, CST_IBSCBS, NFSE_CINDOP, "
        "NFSE_IND_FINAL, ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, P_RED_IBSUF, P_RED_IBSMUN, "
        "P_RED_CBS, CBS_PENDENTE) values ('200001', '2026-01-01', '200', '030101', '1', "
        "0.1, 0, 0.9, 60, 60, 60, 'N')");
    banco_.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_REGIMETRIBUTARIO) values (1, "
        "'3') matching (EMP_IDEMPRESA)");
    const int id = AbrirArmazenado(
        "update TB_RPS set DTHR_COMPETENCIA = '2026-07-01', NFSE_CCLASSTRIB = '200001' "
        "where ID_RPS = :ID");
    // The base comes from the stored rows: items of 100 and 500 less the applied document of 10
    // give 590.
    sessao_.AtualizarRTC();
    const CachedTable& m = sessao_.Mestre();
    EXPECT_EQ(m.Value(0, "NFSE_CST_IBSCBS").toString(), QStringLiteral("200"));
    EXPECT_EQ(m.Value(0, "NFSE_CINDOP").toString(), QStringLiteral("030101"));
    // The services of the lines less the document's applied value.
    EXPECT_EQ(m.Value(0, "NFSE_VL_BC_IBSCBS").value<Currency>(), M("590"));
    EXPECT_FALSE(m.Value(0, "NFSE_VL_CBS").isNull());
    // Nothing is written by a preview.
    EXPECT_TRUE(
        banco_.Scalar("select NFSE_CST_IBSCBS from TB_RPS where ID_RPS = :ID", {id}).isNull());

    // A recipient other than the taker without its data is refused with the check's text.
    sessao_.Mestre().SetValue(0, "NFSE_IND_DEST", QStringLiteral("1"));
    // The refusal is raised as an error and not returned as the preview's message, so a caller has
    // to handle both ways out.
    const QString falha = Falha([&] { sessao_.AtualizarRTC(); });
    EXPECT_TRUE(falha.contains(QStringLiteral("destinatario"))) << falha.toStdString();
}

TEST_F(SessaoRPS, ANewRPSWithEveryListIsWrittenOnceAndReadsBackEqual) {
    // A 2025 competence keeps this save free of IBS/CBS data, so the test is about the lists and
    // the keys.
    sessao_.Abrir(0, 2, Dia(2025, 8, 1), M("2"));
    CachedTable& m = sessao_.Mestre();
    m.SetValue(0, "ID_CLIENTE", 5);
    m.SetValue(0, "NFSE_COD_TRIB_NACIONAL", QStringLiteral("010101"));
    m.SetValue(0, "NFSE_COD_NBS", QStringLiteral("115022000"));
    // The accented text has to survive the connection's character set in both directions; it is
    // read back further down.
    m.SetValue(0, "OBSERVACOES", QString::fromUtf8("Observação"));
    // Creates a row through the session, which gives it its number, and then sets one field.
    // vinculo is needed only for the lists whose rows belong to a unit or a charge.
    const auto linha = [&](Conj c, const char* campo, const QVariant& v, int vinculo = 0) {
        const int r = sessao_.NovaLinha(c, vinculo);
        sessao_.Conjunto(c).SetValue(r, QLatin1String(campo), v);
    };
    linha(Conj::Itens, "VALOR_SERVICO", V("700"));
    linha(Conj::Itens, "VALOR_SERVICO", V("300"));
    sessao_.Conjunto(Conj::Itens).SetValue(0, "ID_PRODUTO", 1);
    sessao_.Conjunto(Conj::Itens).SetValue(1, "ID_PRODUTO", 2);
    linha(Conj::DocumentosAjuste, "VALOR_APLICADO", V("10"));
    linha(Conj::UnidadesImobiliarias, "CEP", QStringLiteral("80000000"));
    // The link 1 is the number the unit above received as the first row of its list. The
    // condominium detail below points to its charge in the same way.
    linha(Conj::AjustesImobiliarios, "VALOR", V("1"), 1);
    linha(Conj::CobrancasCondominio, "VALOR", V("5"));
    linha(Conj::DetalhesCondominio, "VALOR", V("2"), 1);
    linha(Conj::DescontosCondominio, "VALOR", V("1"));
    const TResultadoGravacaoRPS r = sessao_.GravarRascunho();
    ASSERT_EQ(r.Estado, TEstadoGravacaoRPS::rpsConfirmado) << r.Mensagem.toStdString();
    ASSERT_GT(r.Codigo, 0);
    EXPECT_TRUE(r.Mensagem.isEmpty());
    const QVariantList id{r.Codigo};
    // The child rows were created before the RPS had a key. A row under any other ID_RPS would
    // mean that the generated key did not reach that list before its insert.
    for (const char* t :
         {"TB_RPS_ITENS", "TB_RPS_DOC_AJUSTE", "TB_RPS_IMOVEL", "TB_RPS_IMOVEL_AJUSTE",
          "TB_RPS_COND_COBRANCA", "TB_RPS_COND_DETALHE", "TB_RPS_COND_DESCONTO"})
        EXPECT_EQ(banco_
                      .Scalar(QStringLiteral("select count(*) from %1 where ID_RPS <> :ID")
                                  .arg(QLatin1String(t)),
                              id)
                      .toInt(),
                  0)
            << t;
    EXPECT_EQ(Contar("select count(*) from TB_RPS_ITENS where ID_RPS = :ID", id), 2);
    // The taker snapshot with the city's code.
    EXPECT_EQ(banco_
                  .Scalar("select NFSE_TOMADOR_NOME || '|' || NFSE_TOMADOR_COD_MUNICIPIO || "
                          "'|' || NFSE_TOMADOR_PAIS from TB_RPS where ID_RPS = :ID",
                          id)
                  .toString(),
              QStringLiteral("CLIENTE CURITIBA|4106902|BRASIL"));
    EXPECT_EQ(banco_.Scalar("select OBSERVACOES from TB_RPS where ID_RPS = :ID", id).toString(),
              QString::fromUtf8("Observação"));

    // A second session reads it back equal and saves it unchanged.
    TSessaoRPSFireDAC outra(QStringLiteral("SessaoRPS"));
    outra.Abrir(r.Codigo, 2, Dia(2027, 1, 1), {});
    // Comparing whole drafts shows that the first session's memory matches a fresh read of the
    // database, so it also took over what the save added.
    EXPECT_EQ(outra.LerRascunho(), sessao_.LerRascunho());
    EXPECT_EQ(outra.GravarRascunho().Estado, TEstadoGravacaoRPS::rpsConfirmado);
}

// Here GravarRPS drives the session through IGravacaoRPS, so the calculated totals are written
// into the master before the save. The other tests call GravarRascunho directly and skip that
// preparation.
TEST_F(SessaoRPS, TheSaveProcedureWritesTheTotalsThroughTheSession) {
    sessao_.Abrir(0, 2, Dia(2025, 8, 1), M("2"));
    CachedTable& m = sessao_.Mestre();
    m.SetValue(0, "NFSE_COD_TRIB_NACIONAL", QStringLiteral("010101"));
    m.SetValue(0, "NFSE_COD_NBS", QStringLiteral("115022000"));
    CachedTable& itens = sessao_.Conjunto(Conj::Itens);
    const int a = sessao_.NovaLinha(Conj::Itens);
    itens.SetValue(a, "ID_PRODUTO", 1);
    itens.SetValue(a, "VALOR_SERVICO", V("700"));
    // Without a taker the draft is refused and nothing written.
    const TResultadoGravacaoRPS recusado = GravarRPS(sessao_, true, true);
    EXPECT_EQ(recusado.Estado, TEstadoGravacaoRPS::rpsRejeitado);
    EXPECT_EQ(recusado.Mensagem,
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Tomador"));
    EXPECT_EQ(Contar("select count(*) from TB_RPS"), 0);
    // The same session continues after the refusal: the item typed before is still there, and only
    // the missing taker and a second item are added.
    m.SetValue(0, "ID_CLIENTE", 5);
    const int b = sessao_.NovaLinha(Conj::Itens);
    itens.SetValue(b, "ID_PRODUTO", 2);
    itens.SetValue(b, "VALOR_SERVICO", V("300"));
    const TResultadoGravacaoRPS r = GravarRPS(sessao_, true, true);
    ASSERT_EQ(r.Estado, TEstadoGravacaoRPS::rpsConfirmado) << r.Mensagem.toStdString();
    // The lines give 700 + 300 = 1000 as the base, and 2% of that is an ISS of 20. The net value
    // stays at 1000, so the tax is not deducted from it here.
    EXPECT_EQ(banco_
                  .Scalar("select VLR_ISS || '|' || VLR_BSCALCULO || '|' || VLR_LIQUIDO from "
                          "TB_RPS where ID_RPS = :ID",
                          {r.Codigo})
                  .toString(),
              QStringLiteral("20.0000|1000.0000|1000.0000"));
}

// An unknown city must not block the save: the municipality code is stored as null, while the rest
// of the taker data is still copied.
TEST_F(SessaoRPS, ACustomerCityWithoutARowSavesWithANullCode) {
    const int id = AbrirArmazenado("update TB_RPS set ID_CLIENTE = 6 where ID_RPS = :ID");
    sessao_.Mestre().SetValue(0, "OBSERVACOES", QStringLiteral("X"));
    const TResultadoGravacaoRPS r = sessao_.GravarRascunho();
    ASSERT_EQ(r.Estado, TEstadoGravacaoRPS::rpsConfirmado) << r.Mensagem.toStdString();
    EXPECT_TRUE(
        banco_.Scalar("select NFSE_TOMADOR_COD_MUNICIPIO from TB_RPS where ID_RPS = :ID", {id})
            .isNull());
    EXPECT_EQ(
        banco_.Scalar("select NFSE_TOMADOR_NOME from TB_RPS where ID_RPS = :ID", {id}).toString(),
        QStringLiteral("CLIENTE LONGE"));
}

TEST_F(SessaoRPS, AChangeByAnotherSessionIsRefusedAndNothingWritten) {
    // The list touches the master and each child table, with changed, added and removed rows. The
    // 2 millisecond shift lies just above the tolerance for timestamps. Setting ID_NFSE after
    // opening is reported as a change, not as an RPS already issued.
    const char* mudancas[] = {
        "update TB_RPS set OBSERVACOES = 'OUTRO' where ID_RPS = :ID",
        "update TB_RPS set DTHR_EMISSAO = dateadd(2 millisecond to DTHR_EMISSAO) where ID_RPS = "
        ":ID",
        "update TB_RPS set ID_NFSE = 50 where ID_RPS = :ID",
        "update TB_RPS_ITENS set VALOR_SERVICO = 1 where ID_RPS = :ID and ID_RPS_ITENS = 1",
        "insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS) values (:ID, 9)",
        "update TB_RPS_DOC_AJUSTE set VALOR_APLICADO = 11 where ID_RPS = :ID",
        "update TB_RPS_IMOVEL set CEP = '2' where ID_RPS = :ID",
        "update TB_RPS_IMOVEL_AJUSTE set VALOR = 2 where ID_RPS = :ID",
        "update TB_RPS_COND_COBRANCA set VALOR = 6 where ID_RPS = :ID",
        "delete from TB_RPS_COND_DETALHE where ID_RPS = :ID",
        "update TB_RPS_COND_DESCONTO set VALOR = 3 where ID_RPS = :ID",
    };
    for (const char* mudanca : mudancas) {
        // Each change gets a fresh RPS and a fresh session, so one refusal cannot hide or cause
        // the next.
        const int id = Armazenado();
        TSessaoRPSFireDAC sessao(QStringLiteral("SessaoRPS"));
        sessao.Abrir(id, 1, Dia(2027, 1, 1), {});
        sessao.Mestre().SetValue(0, "OBSERVACOES", QStringLiteral("MINHA"));
        // With items 1, 2 and 5 stored, this row is number 6, which the count below looks for to
        // prove that no child row slipped through.
        sessao.NovaLinha(Conj::Itens);
        // The change falls between opening and saving, the window that the comparison under lock
        // has to cover.
        banco_.Exec(QString::fromLatin1(mudanca), {id});
        const TResultadoGravacaoRPS r = sessao.GravarRascunho();
        EXPECT_EQ(r, (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0,
                                            msg::kMudouEmOutraSessao}))
            << mudanca << " " << r.Mensagem.toStdString();
        // OBSERVACOES is null after most of the changes, so coalesce gives the comparison a text
        // in those cases too.
        EXPECT_NE(
            banco_.Scalar("select coalesce(OBSERVACOES, '') from TB_RPS where ID_RPS = :ID", {id})
                .toString(),
            QStringLiteral("MINHA"))
            << mudanca;
        EXPECT_EQ(Contar("select count(*) from TB_RPS_ITENS where ID_RPS = :ID and "
                         "ID_RPS_ITENS = 6",
                         {id}),
                  0)
            << mudanca;
        // The edits stay for another try.
        EXPECT_EQ(sessao.Mestre().Value(0, "OBSERVACOES").toString(), QStringLiteral("MINHA"));
        // A refusal is a known outcome. Only a commit without an answer may block the session's
        // later writes.
        EXPECT_FALSE(sessao.ConfirmacaoIndeterminada());
    }
}

TEST_F(SessaoRPS, HalfAMillisecondIsEqualAndAnAuthorisedRPSIsNotEdited) {
    const int id = AbrirArmazenado();
    // Firebird adds numbers to a timestamp as days, and a day has 86400000 milliseconds. The
    // exponent makes the division floating point; with exact decimals the quotient would be cut to
    // zero and nothing would be tested.
    banco_.Exec(
        "update TB_RPS set DTHR_EMISSAO = DTHR_EMISSAO + 0.5e0 / 86400000 where "
        "ID_RPS = :ID",
        {id});
    sessao_.Mestre().SetValue(0, "OBSERVACOES", QStringLiteral("A"));
    EXPECT_EQ(sessao_.GravarRascunho().Estado, TEstadoGravacaoRPS::rpsConfirmado);

    // ID_NFSE is set before opening this time, so the session's image and the database agree and
    // the refusal comes from the issued state, not from a difference.
    banco_.Exec("update TB_RPS set ID_NFSE = 88 where ID_RPS = :ID", {id});
    TSessaoRPSFireDAC emitido(QStringLiteral("SessaoRPS"));
    emitido.Abrir(id, 1, Dia(2027, 1, 1), {});
    emitido.Mestre().SetValue(0, "OBSERVACOES", QStringLiteral("B"));
    EXPECT_EQ(emitido.GravarRascunho(), (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0,
                                                               msg::kSomenteNaoEmitido}));
}

TEST_F(SessaoRPS, AReservedRPSIsNotWrittenUntilItIsFreed) {
    const int id = AbrirArmazenado();
    sessao_.Mestre().SetValue(0, "OBSERVACOES", QStringLiteral("DEPOIS"));
    // The reservation is made after opening, yet the answer names the pending send and not a
    // change by another session. The user is thus told to recover the authorisation instead of
    // reopening the RPS.
    banco_.Exec("update TB_RPS set NFSE_ENVIO_PENDENTE = CURRENT_TIMESTAMP where ID_RPS = :ID",
                {id});
    EXPECT_EQ(sessao_.GravarRascunho(),
              (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0, msg::kEnvioPendente}));
    EXPECT_TRUE(banco_.Scalar("select OBSERVACOES from TB_RPS where ID_RPS = :ID", {id}).isNull());
    banco_.Exec("update TB_RPS set NFSE_ENVIO_PENDENTE = null where ID_RPS = :ID", {id});
    // No reopening is needed: with the column null again, the stored row equals the image read at
    // the start, and the edit kept in memory goes through.
    const TResultadoGravacaoRPS r = sessao_.GravarRascunho();
    EXPECT_EQ(r.Estado, TEstadoGravacaoRPS::rpsConfirmado) << r.Mensagem.toStdString();
    EXPECT_EQ(banco_.Scalar("select OBSERVACOES from TB_RPS where ID_RPS = :ID", {id}).toString(),
              QStringLiteral("DEPOIS"));
}

TEST_F(SessaoRPS, ARowFailingOnApplyKeepsTheChangesForACorrectedSave) {
    sessao_.Abrir(0, 1, Dia(2025, 8, 1), M("2"));
    sessao_.Mestre().SetValue(0, "ID_CLIENTE", 5);
    const int r = sessao_.NovaLinha(Conj::Itens);
    CachedTable& itens = sessao_.Conjunto(Conj::Itens);
    itens.SetValue(r, "VALOR_SERVICO", V("100"));
    // Eleven characters are refused by the database on insert, while the eight used later fit. The
    // failure therefore comes after the master row was already sent.
    itens.SetValue(r, "NFSE_BEM_NCM", QStringLiteral("12345678901"));
    const TResultadoGravacaoRPS falha = sessao_.GravarRascunho();
    EXPECT_EQ(falha.Estado, TEstadoGravacaoRPS::rpsRejeitado);
    EXPECT_TRUE(falha.Mensagem.startsWith(msg::kFalhaCache)) << falha.Mensagem.toStdString();
    // The fixed text is only a prefix; the longer message proves that the cause of the failure is
    // passed on.
    EXPECT_GT(falha.Mensagem.size(), msg::kFalhaCache.size());
    // The master insert is undone together with the failed item, so no RPS without items remains.
    EXPECT_EQ(Contar("select count(*) from TB_RPS"), 0);
    EXPECT_EQ(itens.RowCount(), 1);
    itens.SetValue(r, "NFSE_BEM_NCM", QStringLiteral("12345678"));
    // The master and the item must still be marked as inserts after the rollback. If the failed
    // attempt had cleared their state, this save would have nothing to write.
    const TResultadoGravacaoRPS ok = sessao_.GravarRascunho();
    ASSERT_EQ(ok.Estado, TEstadoGravacaoRPS::rpsConfirmado) << ok.Mensagem.toStdString();
    EXPECT_EQ(Contar("select count(*) from TB_RPS_ITENS where ID_RPS = :ID", {ok.Codigo}), 1);
}

TEST_F(SessaoRPS, ARowHeldByAnotherTransactionIsRefusedAtOnce) {
    const int id = AbrirArmazenado();
    sessao_.Mestre().SetValue(0, "OBSERVACOES", QStringLiteral("MINHA"));
    platform::db::Connection outra(banco_.Params());
    outra.StartTransaction();
    // In Firebird an uncommitted update holds the row even when the value does not change. Writing
    // the same 0 and rolling back later leaves nothing that the comparison could report.
    outra.ExecSQL(QStringLiteral("update TB_RPS set VLR_LIQUIDO = 0 where ID_RPS = ?"), {id});
    // Both transactions run in this one thread, so a session that waited for the row would never
    // reach the rollback below.
    const TResultadoGravacaoRPS r = sessao_.GravarRascunho();
    EXPECT_EQ(r.Estado, TEstadoGravacaoRPS::rpsRejeitado);
    EXPECT_EQ(r.Mensagem, msg::kEmUsoEmOutraEstacao) << "in the system's words";
    outra.Rollback();
    EXPECT_EQ(sessao_.GravarRascunho().Estado, TEstadoGravacaoRPS::rpsConfirmado);
}

TEST_F(SessaoRPS, TheCataloguesListTheirRows) {
    platform::db::MemoryTable& nacional = sessao_.Catalogo(TCatalogoRPS::crTributacaoNacional);
    ASSERT_TRUE(nacional.First());
    EXPECT_EQ(nacional.Value("CODIGO").toString(), QStringLiteral("010101"));
    EXPECT_EQ(nacional.Value("DESCRICAO").toString(),
              QString::fromUtf8("010101 - Análise e desenvolvimento de sistemas."));
    EXPECT_EQ(nacional.RecordCount(), 335);
    EXPECT_GT(sessao_.Catalogo(TCatalogoRPS::crNBS).RecordCount(), 100);
    platform::db::MemoryTable& tomadores = sessao_.Catalogo(TCatalogoRPS::crTomadores);
    ASSERT_EQ(tomadores.RecordCount(), 2);
    tomadores.First();
    // The list joins street and number into one column for display, so it is not the raw
    // CLI_ENDERECO of the customer.
    EXPECT_EQ(tomadores.Value("CLI_ENDERECO").toString(), QStringLiteral("RUA XV, 10"));
    EXPECT_EQ(tomadores.Value("SITUACAO").toString(), QStringLiteral("ATIVO"));
    tomadores.Next();
    EXPECT_EQ(tomadores.Value("SITUACAO").toString(), QStringLiteral("INATIVO"));

    // Foreign takers of authorised, not cancelled exports only; read again on request.
    const int a = Armazenado();
    banco_.Exec(
        "update TB_RPS set NFSE_COMEX_EXPORTACAO = 'S', ID_NFSE = 1, NFSE_TOM_EXT_NOME = "
        "'ACME', NFSE_TOM_EXT_NIF = '123' where ID_RPS = :ID",
        {a});
    const int b = Armazenado();
    // This RPS differs from the first by its cancellation, which is what keeps ZETA out of the
    // list.
    banco_.Exec(
        "update TB_RPS set NFSE_COMEX_EXPORTACAO = 'S', ID_NFSE = 2, NFSE_TOM_EXT_NOME = "
        "'ZETA', NFSE_TOM_EXT_NIF = '9', DTHR_CANCELAMENTO = CURRENT_TIMESTAMP where "
        "ID_RPS = :ID",
        {b});
    EXPECT_EQ(sessao_.Catalogo(TCatalogoRPS::crTomadoresExterior).RecordCount(), 1);
    // Passing true reads the rows again instead of returning the list kept from the line above.
    EXPECT_EQ(sessao_.Catalogo(TCatalogoRPS::crTomadoresExterior, true).RecordCount(), 1);
    EXPECT_EQ(sessao_.Catalogo(TCatalogoRPS::crTomadoresExterior).Value("ID_RPS").toInt(), a);
    platform::db::MemoryTable& paises = sessao_.Catalogo(TCatalogoRPS::crPaisesExterior);
    // The foreign list must not offer the country with code 1058; Find answers -1 when no row
    // matches.
    EXPECT_EQ(paises.Find({QStringLiteral("COD_BACEN")}, {1058}), -1);
}

// A commit whose answer never arrives: undetermined, and every later write of the session is
// refused until the RPS is opened again.
TEST(SessaoRPSServidor, ALostCommitFreezesTheSession) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoRPSComRelay servidor(QStringLiteral("SessaoRPSRelay"));
    testsupport::RelayTcp& relay = servidor.relay;
    TSessaoRPSFireDAC sessao(QStringLiteral("SessaoRPSRelay"));
    sessao.Abrir(0, 1, Dia(2025, 8, 1), M("2"));
    sessao.Mestre().SetValue(0, "ID_CLIENTE", 5);
    // The step is shared by all sessions and runs just before the commit, so the relay is armed
    // after every row was sent and cuts the link at the commit itself.
    DefinirAntesDeConfirmarSessaoRPS([&relay] { relay.Armar(); });
    const TResultadoGravacaoRPS r = sessao.GravarRascunho();
    // Cleared at once, since the lambda refers to a local relay and would otherwise run at the
    // commits of later tests.
    DefinirAntesDeConfirmarSessaoRPS({});
    // Proves that the link was really cut; without this, a failure for another reason could pass
    // as a lost commit.
    EXPECT_TRUE(relay.Cortou());
    // The client cannot know whether the server committed before the link went down. Calling it
    // rejected could lead to the same RPS being stored twice, and calling it confirmed could hide
    // a loss.
    EXPECT_EQ(r.Estado, TEstadoGravacaoRPS::rpsIndeterminado);
    EXPECT_TRUE(r.Mensagem.startsWith(msg::kConfiraGravacao)) << r.Mensagem.toStdString();
    EXPECT_TRUE(sessao.ConfirmacaoIndeterminada());
    // Nothing is armed for this second write, so the refusal comes from the session's own flag and
    // not from another broken link.
    EXPECT_EQ(sessao.GravarRascunho(), (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsIndeterminado,
                                                              0, msg::kConfiraGravacaoAnterior}));
}

}  // namespace
}  // namespace nfse
