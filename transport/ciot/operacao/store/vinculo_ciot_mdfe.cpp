// The managed links between manifests and CIOT operations: one statement per check, values
// bound by name, the caller's transaction untouched except by the link creation.
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"

#include <QStringList>

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "transport/ciot/operacao/store/consulta_ciot_sql.h"

namespace transport {

using namespace sql_ciot;

namespace {

// The environment the fiscal documents are issued in, as the NF-e configuration reads it: "P"
// when the first configuration row holds "P", homologation otherwise.
const QString kAmbienteFiscal = QStringLiteral(
    "coalesce((select first 1 case when trim(N.WS_TIPO_AMBIENTE) = 'P' then 'P' else 'H' end "
    "from TB_NFELETRONICA_CFG N order by N.ID_NFELETRONICACFG), 'H')");

// A plate compared in one form everywhere: trimmed, without "-", upper case.
QString Placa(const QString& coluna) {
    // Builds an SQL expression, not a value: `coluna` must be a column name written in the code,
    // since it is pasted into the statement. A stored " abc-1d23 " compares as "ABC1D23". A null
    // plate stays null, so an equality test on it does not match.
    return QStringLiteral("upper(replace(trim(%1), '-', ''))").arg(coluna);
}

// Strips dots, dashes and slashes so that documents compare by their characters alone:
// "12.345.678/0001-00" becomes "12345678000100". Both sides of a comparison must go through it.
QString Documento(const QString& coluna) {
    return QStringLiteral("replace(replace(replace(trim(%1), '.', ''), '-', ''), '/', '')")
        .arg(coluna);
}

// Ends in a comma: each listing appends its own remaining columns and the from clause, and both
// must yield the same column names in the same order.
const QString kColunasLista =
    QStringLiteral("select O.ID_OPERACAO, O.CIOT, O.DOC_GERADOR, O.MODALIDADE, O.SITUACAO, ");

// Shared by every call of GravarVinculoCIOTConfirmado, which runs it between the last check and
// the commit.
TAntesDeConfirmar antesDeConfirmar;

}  // namespace

// The step stays in place for later link creations until another call replaces it, so a test that
// sets one has to clear it afterwards.
void DefinirAntesDeConfirmarVinculoCIOT(std::function<void()> antes) {
    antesDeConfirmar.Definir(std::move(antes));
}

// Fills `tabela` with one of two lists of the operations of company 1: those already linked to
// some manifest, or the confirmed ones still free to link. The plate matters just for the second
// list; the manifest key serves to mark rows in the first.
void ListarVinculosCIOTDoMDFe(const QString& definicao, platform::db::MemoryTable& tabela,
                              int numero, int serie, bool vinculados, const QString& placa) {
    // The connection lives just for this call, so the rows have to be copied into `tabela` before
    // the function returns.
    const auto conexao = framework::CriarConexaoTransacional(definicao);
    Query q(*conexao);
    if (vinculados) {
        // The list covers links of other manifests too; VINCULO_ATUAL is filled where the link
        // belongs to the given number and series and is null elsewhere. The left join keeps a link
        // whose manifest row no longer exists, with a null SITUACAO_MDFE.
        Abrir(q,
              kColunasLista +
                  QStringLiteral(
                      "L.ID_MDFE, L.ID_SERIE, M.ID_SITUACAO as SITUACAO_MDFE,\r\n"
                      "  case when L.ID_MDFE = :NUMERO and L.ID_SERIE = :SERIE then "
                      "cast('ESTE MDF-e' as varchar(10)) end as VINCULO_ATUAL\r\n"
                      "from TBCIOT_OPERACAO O\r\n"
                      "join TBCIOT_CONFIG C on C.ID_CONFIG = O.ID_CONFIG and C.ID_EMPRESA = 1\r\n"
                      "join TBMDFE_CIOT L on L.ID_OPERACAO_CIOT = O.ID_OPERACAO\r\n"
                      "left join TBMDFE M on M.ID_MDFE = L.ID_MDFE and M.ID_SERIE = L.ID_SERIE\r\n"
                      "order by O.CIOT, L.ID_MDFE"),
              {{"NUMERO", numero}, {"SERIE", serie}});
    } else {
        // Brings the typed plate to the form that Placa gives the column, or the equality in the
        // query would miss: " abc-1d23" becomes "ABC1D23". An empty result sets TODAS to 1 below,
        // which switches the plate filter off.
        const QString p = placa.trimmed().remove(QLatin1Char('-')).toUpper().left(7);
        // The typed nulls stand in for the link columns of the other list, so a grid bound to
        // `tabela` finds the same fields. A free operation has no link and no reservation row, and
        // its configuration is active in the fiscal environment. It also needs a TRACAO vehicle
        // even when TODAS is 1, because that test sits inside the exists.
        Abrir(q,
              kColunasLista +
                  QStringLiteral(
                      "cast(null as integer) as ID_MDFE, cast(null as integer) as ID_SERIE, "
                      "cast(null as char(1)) as SITUACAO_MDFE, cast(null as varchar(10)) as "
                      "VINCULO_ATUAL\r\n"
                      "from TBCIOT_OPERACAO O\r\n"
                      "join TBCIOT_CONFIG C on C.ID_CONFIG = O.ID_CONFIG and C.ID_EMPRESA = 1\r\n"
                      "where O.SITUACAO = 'CONFIRMADO' and C.ATIVA = 'S' and C.AMBIENTE = %1\r\n"
                      "  and not exists (select 1 from TBMDFE_CIOT L where L.ID_OPERACAO_CIOT = "
                      "O.ID_OPERACAO)\r\n"
                      "  and not exists (select 1 from TBCIOT_RESERVA R where R.ID_OPERACAO = "
                      "O.ID_OPERACAO)\r\n"
                      "  and exists (select 1 from TBCIOT_VEICULO V where V.ID_OPERACAO = "
                      "O.ID_OPERACAO and V.TIPO_UNIDADE = 'TRACAO' and (:TODAS = 1 or %2 = "
                      ":PLACA))\r\n"
                      "order by O.CIOT")
                      .arg(kAmbienteFiscal, Placa(QStringLiteral("V.PLACA"))),
              {{"TODAS", p.isEmpty() ? 1 : 0}, {"PLACA", p}});
    }
    tabela.Close();
    tabela.CopyFrom(q);
    // Covers a table that is still closed after the copy, since First needs an open one.
    if (!tabela.Active())
        tabela.Open();
    tabela.First();
}

// Creates the link in a transaction of its own: lock the manifest, lock the operation, insert the
// row unless it is already there, run the checks, commit. Calling it again for the same pair,
// while both rows still qualify, adds no second row.
void GravarVinculoCIOTConfirmado(Connection& conexao, int numero, int serie,
                                 std::int64_t operacao) {
    // Declared outside the try block so that the handler can still ask it for the outcome and roll
    // it back.
    platform::db::WriteTransaction transacao(conexao);
    try {
        transacao.Start();
        Query q(conexao);
        const QVariant id = QVariant::fromValue<qint64>(operacao);
        // The lock holds the manifest row until the transaction ends, so its state cannot change
        // between this test and the commit. The nullif turns a blank XML_CHAVE into null, which
        // makes blank and null count alike as no key.
        Abrir(q,
              QStringLiteral("select ID_MDFE from TBMDFE where ID_MDFE = :NUMERO and ID_SERIE = "
                             ":SERIE and ID_MODALIDADE = 0 and ID_SITUACAO = 'A' and "
                             "nullif(trim(XML_CHAVE), '') is null with lock"),
              {{"NUMERO", numero}, {"SERIE", serie}});
        if (q.Eof()) {
            throw ERecusa(QStringLiteral(
                "O MDF-e deixou de ser um rascunho rodoviário disponível para vínculo."));
        }
        // Requires the operation to have originated from this same manifest, and locks it so that
        // it stays CONFIRMADO until the commit.
        Abrir(q,
              QStringLiteral("select CIOT, DOC_GERADOR from TBCIOT_OPERACAO where ID_OPERACAO = "
                             ":ID and MDFE_ORIGEM = :NUMERO and SERIE_ORIGEM = :SERIE and "
                             "SITUACAO = 'CONFIRMADO' with lock"),
              {{"ID", id}, {"NUMERO", numero}, {"SERIE", serie}});
        if (q.Eof())
            throw ERecusa(QStringLiteral("A operação confirmada não pertence ao MDF-e de origem."));
        // The values are taken now because the next Abrir reuses `q`. The false marks the link as
        // not yet made, so that ConferirReaproveitamentoCIOT does its count instead of returning
        // at once.
        const TVinculoCIOT vinculo{operacao, Texto(q, "CIOT"), Texto(q, "DOC_GERADOR"), false};
        Abrir(q,
              QStringLiteral("select ID_OPERACAO_CIOT from TBMDFE_CIOT where ID_MDFE = :NUMERO "
                             "and ID_SERIE = :SERIE and CIOT = :CIOT"),
              {{"NUMERO", numero}, {"SERIE", serie}, {"CIOT", vinculo.Codigo}});
        if (!q.Eof()) {
            // The same code may already be on the manifest: a row pointing to this operation means
            // the link exists and the insert is skipped, while a row pointing elsewhere is refused
            // rather than overwritten.
            if (Inteiro(q, "ID_OPERACAO_CIOT") != operacao) {
                throw ERecusa(QStringLiteral(
                    "O código já consta no MDF-e. Confira a linha existente antes de vincular."));
            }
            q.Close();
        } else {
            q.Close();
            ConferirReaproveitamentoCIOT(conexao, numero, serie, vinculo);
            Executar(q,
                     QStringLiteral("insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ, "
                                    "ID_OPERACAO_CIOT) values (:NUMERO, :SERIE, :CIOT, :CNPJ, "
                                    ":ID)"),
                     {{"NUMERO", numero},
                      {"SERIE", serie},
                      {"CIOT", vinculo.Codigo},
                      {"CNPJ", NuloSeVazio(vinculo.Documento)},
                      {"ID", id}});
        }
        // Both checks run after the insert and inside the transaction. The pending check reads
        // TBMDFE_CIOT, so it sees the new row, and a refusal from either one undoes the insert
        // through the rollback below.
        ConferirDivergenciasVinculoCIOT(conexao, numero, serie, operacao);
        ConferirPendenciasVinculoCIOT(conexao, numero, serie);
        antesDeConfirmar();
        transacao.Commit();
    } catch (const std::exception& e) {
        // When the commit got no answer the row may or may not be stored. Neither success nor
        // plain failure can be reported, so a separate exception type tells the user to reopen the
        // manifest and look.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            throw EConfirmacaoVinculoCIOTIndeterminada(
                QStringLiteral("A gravação do vínculo não foi confirmada. Reabra o MDF-e para "
                               "conferir o resultado."));
        }
        // The outcome is known here, so the work is undone and the original exception goes on to
        // the caller with its type intact.
        transacao.Rollback();
        throw;
    }
}

void ConferirReaproveitamentoCIOT(Connection& conexao, int numero, int serie,
                                  const TVinculoCIOT& vinculo) {
    if (vinculo.JaVinculado)
        return;
    Query q(conexao);
    // Counts links of this operation under any other number or series. Either part differing is
    // enough: for manifest 10 series 1, a link on 10 series 2 counts as another manifest.
    Abrir(q,
          QStringLiteral("select count(*) from TBMDFE_CIOT where ID_OPERACAO_CIOT = :ID and "
                         "(ID_MDFE <> :NUMERO or ID_SERIE <> :SERIE)"),
          {{"ID", QVariant::fromValue<qint64>(vinculo.Operacao)},
           {"NUMERO", numero},
           {"SERIE", serie}});
    const qint64 outros = q.Fields(0).AsLargeInt();
    q.Close();
    if (outros > 0) {
        throw ERecusa(QStringLiteral(
            "O CIOT foi vinculado a outro MDF-e. Confira a operação antes de reaproveitar."));
    }
}

void ConferirDivergenciasVinculoCIOT(Connection& conexao, int numero, int serie,
                                     std::int64_t operacao) {
    Query q(conexao);
    // Each column is 1 for a divergence and 0 otherwise. A manifest field left empty is not
    // compared: no start date, blank NCM or zero weight gives 0. A start equal to either planned
    // limit passes. Unit 2 is multiplied by 1000, so 12.5 must match a PESO_KG of 12500. Each
    // contracting party of the manifest must be among the operation's; extra parties on the
    // operation are not reported.
    Abrir(q,
          QStringLiteral(
              "select\r\n"
              "  case when M.DATAHORA_INICIO_VIAGEM is not null and (M.DATAHORA_INICIO_VIAGEM < "
              "O.INICIO_PREVISTO or M.DATAHORA_INICIO_VIAGEM > O.FIM_PREVISTO) then 1 else 0 end "
              "as INICIO,\r\n"
              "  case when coalesce(trim(M.PRODPRED_NCM), '') <> '' and (O.NCM is null or "
              "trim(M.PRODPRED_NCM) <> trim(O.NCM)) then 1 else 0 end as NCM,\r\n"
              "  case when M.TOTF_PES_BRUTO > 0 and M.TOTF_COD_UNIDADE in (1, 2) and (O.PESO_KG is "
              "null or M.TOTF_PES_BRUTO * case when M.TOTF_COD_UNIDADE = 2 then 1000 else 1 end <> "
              "O.PESO_KG) then 1 else 0 end as PESO,\r\n"
              "  case when exists (select 1 from TBMDFE_CONTRATANTES T where T.ID_MDFE = M.ID_MDFE "
              "and T.ID_SERIE = M.ID_SERIE and not exists (select 1 from TBCIOT_PARTE P where "
              "P.ID_OPERACAO = O.ID_OPERACAO and P.PAPEL in ('CONTRATANTE', "
              "'CONTRATANTE_ADICIONAL') and %1 = %2)) then 1 else 0 end as CONTRATANTES\r\n"
              "from TBMDFE M\r\n"
              "join TBCIOT_OPERACAO O on O.ID_OPERACAO = :ID\r\n"
              "where M.ID_MDFE = :NUMERO and M.ID_SERIE = :SERIE")
              .arg(Documento(QStringLiteral("P.DOCUMENTO")), Documento(QStringLiteral("T.CNPJ"))),
          {{"ID", QVariant::fromValue<qint64>(operacao)}, {"NUMERO", numero}, {"SERIE", serie}});
    // Labels are gathered first and refused together, so the user sees every divergent field in
    // one message instead of one per attempt.
    QStringList rotulos;
    if (!q.Eof()) {
        if (Inteiro(q, "INICIO") == 1)
            rotulos << QStringLiteral("Início da viagem");
        if (Inteiro(q, "NCM") == 1)
            rotulos << QStringLiteral("NCM do produto predominante");
        if (Inteiro(q, "PESO") == 1)
            rotulos << QStringLiteral("Peso bruto da carga");
        if (Inteiro(q, "CONTRATANTES") == 1)
            rotulos << QStringLiteral("CPF ou CNPJ do contratante");
    }
    q.Close();
    if (!rotulos.isEmpty()) {
        throw ERecusa(QStringLiteral("Confira os campos divergentes do MDF-e antes de vincular o "
                                     "CIOT confirmado.\r\n") +
                      rotulos.join(QStringLiteral("\r\n")));
    }
}

bool MDFeTemVinculoCIOTGerenciado(Connection& conexao, int numero, int serie) {
    Query q(conexao);
    // Asks the Firebird catalog whether the column exists, because the count below would fail to
    // prepare on a database whose TBMDFE_CIOT lacks it. Such a database has no managed links,
    // hence false.
    Abrir(q,
          QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = "
                         "'TBMDFE_CIOT' and RDB$FIELD_NAME = 'ID_OPERACAO_CIOT'"),
          {});
    const bool temColuna = q.Fields(0).AsLargeInt() > 0;
    q.Close();
    if (!temColuna)
        return false;
    Abrir(q,
          QStringLiteral("select count(*) from TBMDFE_CIOT where ID_MDFE = :NUMERO and ID_SERIE = "
                         ":SERIE and ID_OPERACAO_CIOT is not null"),
          {{"NUMERO", numero}, {"SERIE", serie}});
    const bool tem = q.Fields(0).AsLargeInt() > 0;
    q.Close();
    return tem;
}

void TravarOperacoesCIOTVinculadas(Connection& conexao, int numero, int serie) {
    if (!MDFeTemVinculoCIOTGerenciado(conexao, numero, serie))
        return;
    Query q(conexao);
    // Assigning REVISAO to itself changes no value, but the update still makes Firebird hold those
    // rows for the caller's transaction. Other writers cannot alter the linked operations until
    // the caller commits or rolls back.
    Executar(q,
             QStringLiteral("update TBCIOT_OPERACAO set REVISAO = REVISAO where ID_OPERACAO in "
                            "(select L.ID_OPERACAO_CIOT from TBMDFE_CIOT L where L.ID_MDFE = "
                            ":NUMERO and L.ID_SERIE = :SERIE and L.ID_OPERACAO_CIOT is not null)"),
             {{"NUMERO", numero}, {"SERIE", serie}});
}

// Returns one row with one column: null when nothing is pending, otherwise a digit for the problem
// followed by the CIOT code. It names ID_OPERACAO_CIOT, so run it just where that column exists,
// and bind NUMERO and SERIE.
QString SqlPendenciasVinculoCIOT() {
    const QString placaImplemento = Placa(QStringLiteral("V.PLACA"));
    const QString placaReboque = Placa(QStringLiteral("R.PLACA"));
    const QString implemento = QStringLiteral(
        "select 1 from TBCIOT_VEICULO V where V.ID_OPERACAO = O.ID_OPERACAO and V.TIPO_UNIDADE = "
        "'IMPLEMENTO'");
    const QString reboque = QStringLiteral(
        "select 1 from TBMDFE_REBOQUE R where R.ID_MDFE = M.ID_MDFE and R.ID_SERIE = M.ID_SERIE");
    // Within one link the first matching branch wins, so a trailer problem (5) hides a
    // municipality problem (4). Across links min picks the lowest text: "2..." on one link comes
    // before "3..." on another. The left joins keep a link whose operation is gone, which then
    // falls under 2. Trailers are compared both ways: plates A and B against implement A gives 5.
    // Municipalities are compared one way, from the manifest to the stretches.
    return QStringLiteral(
               "select min(PENDENCIA) from (\r\n"
               "select case\r\n"
               "  when M.ID_MODALIDADE is distinct from 0 then '1' || L.CIOT\r\n"
               "  when O.ID_OPERACAO is null or O.SITUACAO <> 'CONFIRMADO' or C.ID_CONFIG is null "
               "or C.ID_EMPRESA <> 1 or C.ATIVA <> 'S' or C.AMBIENTE is distinct from %1 or exists "
               "(select 1 from TBCIOT_RESERVA X where X.ID_OPERACAO = O.ID_OPERACAO) then '2' || "
               "L.CIOT\r\n"
               "  when not exists (select 1 from TBCIOT_VEICULO V where V.ID_OPERACAO = "
               "O.ID_OPERACAO and V.TIPO_UNIDADE = 'TRACAO' and %2 = %3) then '3' || L.CIOT\r\n"
               "  when exists (%4 and not exists (%5 and %6 = %7)) or exists (%5 and not exists "
               "(%4 "
               "and %7 = %6)) then '5' || L.CIOT\r\n"
               "  when exists (select 1 from TBMDFE_LOCAL_CARREGAMENTO A where A.ID_MDFE = "
               "M.ID_MDFE "
               "and A.ID_SERIE = M.ID_SERIE and not exists (select 1 from TBCIOT_TRECHO T where "
               "T.ID_OPERACAO = O.ID_OPERACAO and T.ORIGEM_MUNICIPIO = A.ID_MUNICIPIO))\r\n"
               "    or exists (select 1 from TBMDFE_LOCAL_DESCARREGAMENTO D where D.ID_MDFE = "
               "M.ID_MDFE and D.ID_SERIE = M.ID_SERIE and not exists (select 1 from TBCIOT_TRECHO "
               "T "
               "where T.ID_OPERACAO = O.ID_OPERACAO and T.DESTINO_MUNICIPIO = D.ID_CIDADES_IBGE)) "
               "then '4' || L.CIOT\r\n"
               "  end as PENDENCIA\r\n"
               "from TBMDFE_CIOT L\r\n"
               "join TBMDFE M on M.ID_MDFE = L.ID_MDFE and M.ID_SERIE = L.ID_SERIE\r\n"
               "left join TBCIOT_OPERACAO O on O.ID_OPERACAO = L.ID_OPERACAO_CIOT\r\n"
               "left join TBCIOT_CONFIG C on C.ID_CONFIG = O.ID_CONFIG\r\n"
               "where L.ID_MDFE = :NUMERO and L.ID_SERIE = :SERIE and L.ID_OPERACAO_CIOT is not "
               "null)")
        .arg(kAmbienteFiscal, Placa(QStringLiteral("V.PLACA")),
             Placa(QStringLiteral("M.VEICULO_PLACA")), reboque, implemento, placaReboque,
             placaImplemento);
}

// Turns the first pending problem of the manifest's managed links into a refusal. The guard in
// front keeps the statement away from databases without the link column.
void ConferirPendenciasVinculoCIOT(Connection& conexao, int numero, int serie) {
    if (!MDFeTemVinculoCIOTGerenciado(conexao, numero, serie))
        return;
    Query q(conexao);
    Abrir(q, SqlPendenciasVinculoCIOT(), {{"NUMERO", numero}, {"SERIE", serie}});
    // An aggregate without grouping always returns one row, so null, not an empty result, is the
    // sign that nothing is pending.
    const QString pendencia = q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
    q.Close();
    if (pendencia.isEmpty())
        return;
    // Skips the leading digit and takes up to twelve characters of the code: "3123456789012" gives
    // problem 3 and CIOT 123456789012.
    const QString ciot = pendencia.mid(1, 12);
    switch (pendencia.at(0).toLatin1()) {
        case '1':
            throw ERecusa(QStringLiteral("O vínculo gerenciado exige um MDF-e rodoviário."));
        case '2':
            throw ERecusa(
                QStringLiteral("O CIOT integrado %1 está indisponível. Confira a situação "
                               "da operação em Transporte → CIOT.")
                    .arg(ciot));
        case '3':
            throw ERecusa(
                QStringLiteral("A placa de tração do MDF-e não corresponde ao CIOT %1.").arg(ciot));
        case '4':
            throw ERecusa(
                QStringLiteral(
                    "Os municípios do MDF-e precisam corresponder aos trechos do CIOT %1.")
                    .arg(ciot));
        // Reached by digit 5, the one remaining prefix that the statement produces. A new prefix
        // there needs its own case here, or it would be reported as a trailer mismatch.
        default:
            throw ERecusa(
                QStringLiteral(
                    "Os reboques do MDF-e precisam corresponder aos implementos do CIOT %1.")
                    .arg(ciot));
    }
}

}  // namespace transport
