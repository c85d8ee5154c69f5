/*
 * Lists the CIOT channel configurations and saves a list of changes in one transaction. Gravar
 * locks the company row, passes each change to GravarAlteracao, which checks it against the table
 * and writes it, then runs the test hook before the commit. A refusal on one change leaves none of
 * them stored. The key decides the path: above zero is a stored row to update, zero or below is a
 * new row to insert.
 */
#include "transport/ciot/config/store/repositorio_canal_ciot.h"

#include "framework/startup/store/dtm_conn.h"
#include "framework/startup/store/gravacao_transacional.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "transport/ciot/operacao/store/consulta_ciot_sql.h"

namespace transport {

using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::Query;
using sql_ciot::TAntesDeConfirmar;
using sql_ciot::Texto;

namespace {

// Shared by all repositories in the process, since it is set through a free function and not on an
// object.
TAntesDeConfirmar antesDeConfirmar;

// Columns are read by name, but the values fill TConfiguracaoCanalCIOT by position, so their order
// here must follow its members. A flag other than exactly S reads as inactive.
TConfiguracaoCanalCIOT LerConfiguracao(const Query& q) {
    return {q.FieldByName(QStringLiteral("ID_CONFIG")).AsLargeInt(),
            Texto(q, "CANAL"),
            Texto(q, "ESCOPO_CONTA"),
            Texto(q, "REF_CREDENCIAL"),
            Texto(q, "MATRIZ_UNIDADE"),
            Texto(q, "IDENTIFICADOR_INTEGRADOR"),
            Texto(q, "ATIVA") == u"S"};
}

// Used by both the listing and the locked reread, so the row compared with the original is built
// from the same columns.
const QString kColunas = QStringLiteral(
    "select ID_CONFIG, CANAL, ESCOPO_CONTA, REF_CREDENCIAL, ATIVA, MATRIZ_UNIDADE, "
    "IDENTIFICADOR_INTEGRADOR from TBCIOT_CONFIG");

// Closes the query before and after, so one Query can serve a run of checks. The values go in the
// order the parameters appear in the SQL, as with CANAL, CONTA and ID in the uniqueness check.
qint64 Contar(Query& q, const QString& sql, const QVariantList& valores) {
    q.Close();
    q.SetSQL(sql);
    q.SetParamValues(valores);
    q.Open();
    const qint64 n = q.Fields(0).AsLargeInt();
    q.Close();
    return n;
}

// For a stored row the order is: unchanged since it was read, no reservation, same channel,
// account free to change. Uniqueness is checked for new rows as well, and the write comes last.
void GravarAlteracao(Query& q, const TAlteracaoCanalCIOT& a) {
    const TConfiguracaoCanalCIOT& atual = a.Atual;
    const QVariant id = QVariant::fromValue<qint64>(atual.Id);
    if (atual.Id > 0) {
        q.Close();
        // The lock holds the row until the transaction ends, so what is compared here cannot
        // change before the update.
        q.SetSQL(
            kColunas +
            QStringLiteral("\r\nwhere ID_CONFIG=:ID and ID_EMPRESA=1 and AMBIENTE='H' with lock"));
        q.ParamByName(QStringLiteral("ID")).SetValue(id);
        q.Open();
        const bool achou = !q.Eof();
        const TConfiguracaoCanalCIOT lida = achou ? LerConfiguracao(q) : TConfiguracaoCanalCIOT();
        q.Close();
        // A row deleted meanwhile and a row changed meanwhile get the same refusal.
        if (!achou || !(lida == a.Original)) {
            throw ERecusa(
                QStringLiteral("A configuração foi alterada em outra sessão. Reabra a "
                               "Central e confira os dados."));
        }
        // An operation with a reservation blocks even a change of the active flag alone.
        if (Contar(q,
                   QStringLiteral("select count(*) from TBCIOT_OPERACAO O join TBCIOT_RESERVA R on "
                                  "R.ID_OPERACAO=O.ID_OPERACAO\r\nwhere O.ID_CONFIG=:ID"),
                   {id}) > 0) {
            throw ERecusa(
                QStringLiteral("Confira as tentativas pendentes deste canal antes de "
                               "alterar a configuração."));
        }
        // The update below does not write CANAL, so without this refusal a changed channel would
        // be dropped silently.
        if (a.Original.Canal != atual.Canal) {
            throw ERecusa(
                QStringLiteral("Crie um novo cadastro para configurar outro canal de CIOT."));
        }
        // The comparison is exact, so going from "Usada" to "USADA" counts as a change once the
        // configuration has operations.
        if (a.Original.Escopo != atual.Escopo &&
            Contar(q, QStringLiteral("select count(*) from TBCIOT_OPERACAO where ID_CONFIG=:ID"),
                   {id}) > 0) {
            throw ERecusa(
                QStringLiteral("A identificação da conta já está em uso. Crie outro "
                               "canal para usar uma conta diferente."));
        }
    }
    // The row's own key is left out, so "Conta 1" may become "CONTA 1". Earlier changes of the
    // same save are already in the table, so a new "Dupla" followed by a new "dupla" on one
    // channel is refused at the second.
    if (Contar(q,
               QStringLiteral("select count(*) from TBCIOT_CONFIG where ID_EMPRESA=1 and "
                              "CANAL=:CANAL and AMBIENTE='H'\r\nand upper(ESCOPO_CONTA)=upper(cast("
                              ":CONTA as varchar(80))) and ID_CONFIG<>:ID"),
               {atual.Canal, atual.Escopo, id}) > 0) {
        throw ERecusa(QStringLiteral(
            "Já existe uma configuração deste canal em homologação com essa identificação."));
    }
    q.Close();
    if (atual.Id > 0) {
        q.SetSQL(
            QStringLiteral("update TBCIOT_CONFIG set ESCOPO_CONTA=:CONTA, "
                           "REF_CREDENCIAL=:CREDENCIAL, ATIVA=:ATIVA,\r\nMATRIZ_UNIDADE="
                           ":MATRIZ, IDENTIFICADOR_INTEGRADOR=:INTEGRADOR where ID_CONFIG=:ID"));
        q.ParamByName(QStringLiteral("ID")).SetValue(id);
    } else {
        // The temporary key is not stored; the generator supplies the real one, which the caller
        // sees by listing again.
        q.SetSQL(QStringLiteral(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
            "REF_CREDENCIAL, ATIVA, MATRIZ_UNIDADE, IDENTIFICADOR_INTEGRADOR)\r\nvalues (next "
            "value for GEN_TBCIOT_CONFIG, 1, :CANAL, 'H', :CONTA, :CREDENCIAL, :ATIVA, :MATRIZ, "
            ":INTEGRADOR)"));
        q.ParamByName(QStringLiteral("CANAL")).SetValue(atual.Canal);
    }
    q.ParamByName(QStringLiteral("CONTA")).SetValue(atual.Escopo);
    // No credential is stored as null, not as an empty text.
    q.ParamByName(QStringLiteral("CREDENCIAL"))
        .SetValue(atual.ReferenciaCredencial.isEmpty() ? QVariant()
                                                       : QVariant(atual.ReferenciaCredencial));
    q.ParamByName(QStringLiteral("ATIVA"))
        .SetValue(atual.Ativa ? QStringLiteral("S") : QStringLiteral("N"));
    q.ParamByName(QStringLiteral("MATRIZ")).SetValue(atual.MatrizUnidade);
    q.ParamByName(QStringLiteral("INTEGRADOR")).SetValue(atual.Integrador);
    q.ExecSQL();
}

}  // namespace

void DefinirAntesDeConfirmarCanaisCIOT(std::function<void()> antes) {
    antesDeConfirmar.Definir(std::move(antes));
}

TRepositorioCanalCIOT::TRepositorioCanalCIOT(const QString& definicao) : definicao_(definicao) {}

// Without the company row the result is a default value, not an error; refusing is left to Gravar.
TEmpresaCanalCIOT TRepositorioCanalCIOT::Empresa() {
    // Declared before the query, so the query is destroyed first.
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    q.Open(
        QStringLiteral("select EMP_RAZAOSOCIAL, EMP_CNPJCPF from TBEMPRESA where EMP_IDEMPRESA=1"));
    if (q.Eof())
        return {};
    return {Texto(q, "EMP_RAZAOSOCIAL").trimmed(), Texto(q, "EMP_CNPJCPF").trimmed()};
}

QList<TConfiguracaoCanalCIOT> TRepositorioCanalCIOT::Listar() {
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    // S sorts after N, so the descending order puts active channels first.
    q.Open(kColunas + QStringLiteral("\r\nwhere ID_EMPRESA=1 and AMBIENTE='H' order by ATIVA "
                                     "desc, CANAL, ESCOPO_CONTA"));
    QList<TConfiguracaoCanalCIOT> lista;
    while (!q.Eof()) {
        lista.append(LerConfiguracao(q));
        q.Next();
    }
    return lista;
}

void TRepositorioCanalCIOT::Gravar(const QList<TAlteracaoCanalCIOT>& alteracoes) {
    framework::GravarNumaTransacao(
        definicao_,
        [&](Connection& conexao) {
            {
                Query q(conexao);
                // Saves contend for this one row, so two of them cannot both count zero equal
                // accounts and then both insert.
                q.Open(QStringLiteral(
                    "select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA=1 with lock"));
                if (q.Eof()) {
                    throw ERecusa(
                        QStringLiteral("Cadastre a empresa antes de configurar o canal CIOT."));
                }
                q.Close();
                for (const TAlteracaoCanalCIOT& a : alteracoes)
                    GravarAlteracao(q, a);
            }
            // Runs after the writes, once the query is gone, and just before the commit.
            antesDeConfirmar();
        },
        [](const QString&) {
            // A type of its own lets the dialog tell a save in doubt from one that was refused.
            throw EGravacaoCanalCIOTIndeterminada(
                QStringLiteral("Não foi possível confirmar a gravação dos canais CIOT. Reabra a "
                               "Central antes de repetir."));
        });
}

}  // namespace transport
