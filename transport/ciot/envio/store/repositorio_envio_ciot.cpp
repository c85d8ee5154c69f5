/*
 * Keeps the database record of each attempt to declare, cancel or close a CIOT operation, so that
 * an operation has at most one open attempt at a time. An attempt starts in Carregar, which
 * gathers what is to be sent, and Reservar, which checks it again under lock and writes an event
 * row plus a reservation row. Once an answer is known, RegistrarRetorno settles the attempt from
 * the channel's return and RegistrarConferencia from an operator's statement; BuscarPendente
 * rebuilds an open attempt for them from the stored rows. The reservation row is the shared state:
 * it blocks new attempts until a definite outcome deletes it. Each write path locks the operation
 * row first and does all its work in one transaction.
 */
#include "transport/ciot/envio/store/repositorio_envio_ciot.h"

#include <QDateTime>
#include <utility>

#include "framework/startup/store/dtm_conn.h"
#include "framework/startup/store/gravacao_transacional.h"
#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "transport/ciot/operacao/store/consulta_ciot_sql.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"

namespace transport {

using namespace sql_ciot;

namespace {

// Held at namespace level, so one hook serves every repository object. It runs inside the write
// transaction, after the last statement and before the commit.
TAntesDeConfirmar antesDeConfirmar;

const QString kJaTemTentativa =
    QStringLiteral("Esta operação já tem uma tentativa. Use Consultar retorno.");

// The channel scope of an attempt: what the sent-data envelope and the reservation compare.
struct TEscopoCanalCIOT {
    QString Canal;
    QString Ambiente;
    QString Conta;
    QString Certificado;
    QString Matriz;
    QString Integrador;
    QString Gerador;
    bool operator==(const TEscopoCanalCIOT&) const = default;
};

// Reads the scope from any query that selects these seven columns. Carregar, BuscarPendente and
// Reservar all go through here, so trimming and document normalization are the same on both sides
// of the later comparison; a credential stored with trailing blanks does not count as a change.
TEscopoCanalCIOT LerEscopoCanalCIOT(const Query& q) {
    return {Texto(q, "CANAL"),
            Texto(q, "AMBIENTE"),
            Texto(q, "ESCOPO_CONTA"),
            Texto(q, "REF_CREDENCIAL").trimmed(),
            Texto(q, "MATRIZ_UNIDADE").trimmed(),
            Texto(q, "IDENTIFICADOR_INTEGRADOR").trimmed(),
            NormalizarDocumentoCIOT(Texto(q, "EMP_CNPJCPF"))};
}

// Each member of the scope with the attempt's member that holds it.
const std::pair<QString TEscopoCanalCIOT::*, QString TTentativaCIOT::*> kCamposEscopo[] = {
    {&TEscopoCanalCIOT::Canal, &TTentativaCIOT::Canal},
    {&TEscopoCanalCIOT::Ambiente, &TTentativaCIOT::Ambiente},
    {&TEscopoCanalCIOT::Conta, &TTentativaCIOT::Conta},
    {&TEscopoCanalCIOT::Certificado, &TTentativaCIOT::Certificado},
    {&TEscopoCanalCIOT::Matriz, &TTentativaCIOT::Matriz},
    {&TEscopoCanalCIOT::Integrador, &TTentativaCIOT::Integrador},
    {&TEscopoCanalCIOT::Gerador, &TTentativaCIOT::Gerador},
};

// Copies the scope into the attempt through the member table. A scope member left out of
// kCamposEscopo would not reach the attempt, and EscopoDaTentativa would give it back empty, so
// Reservar would see a changed configuration whenever the database holds a value for it.
void AplicarEscopo(TTentativaCIOT& t, const TEscopoCanalCIOT& e) {
    for (const auto& [escopo, tentativa] : kCamposEscopo)
        t.*tentativa = e.*escopo;
}

// Inverse of AplicarEscopo: rebuilds the scope from the attempt so that Reservar can compare it
// with the current configuration using the defaulted operator==.
TEscopoCanalCIOT EscopoDaTentativa(const TTentativaCIOT& t) {
    TEscopoCanalCIOT e;
    for (const auto& [escopo, tentativa] : kCamposEscopo)
        e.*escopo = t.*tentativa;
    return e;
}

// The explicit qint64 matters where std::int64_t is a long: QVariant has no constructor for long,
// and the plain conversion would be ambiguous.
QVariant Id(std::int64_t v) {
    return QVariant::fromValue<qint64>(v);
}

// Pamcard only: the references of the confirmed declaration of the operation under its
// configuration, kept empty when there is none.
void LerDeclaracaoConfirmadaCIOT(Query& q, TTentativaCIOT& t) {
    // An operation may hold several confirmed declarations in its history; descending ID_EVENTO
    // with "first 1" takes the newest. The query object is reused, so callers must close their own
    // result before calling.
    Abrir(q,
          QStringLiteral("select first 1 REFERENCIA_CONSULTA, REF_REVISAO_ENVIADA, "
                         "REF_EVIDENCIA_RETORNO\r\nfrom TBCIOT_EVENTO\r\nwhere ID_OPERACAO=:ID and "
                         "ID_CONFIG=:CFG and ACAO='DECLARAR' and ESTADO='CONFIRMADO'\r\norder by "
                         "ID_EVENTO desc"),
          {{"ID", Id(t.Operacao.Id)}, {"CFG", Id(t.Operacao.Configuracao)}});
    if (!q.Eof()) {
        t.ReferenciaDeclaracao = Texto(q, "REFERENCIA_CONSULTA");
        t.RefDadosDeclaracao = Texto(q, "REF_REVISAO_ENVIADA");
        t.RefRetornoDeclaracao = Texto(q, "REF_EVIDENCIA_RETORNO");
    }
    q.Close();
}

// Locks the operation row; gives its revision, situation, configuration, CIOT and verifier.
struct TOperacaoTravada {
    // Reservar compares this with the revision the attempt was loaded with, to detect an edit made
    // in between.
    int Revisao = 0;
    QString Situacao;
    std::int64_t Configuracao = 0;
    QString CIOT;
    QString Verificador;
};

// The row lock lasts until the transaction ends, so reservations and settlements of the same
// operation run one after the other. Take it before reading the reservation; a check made earlier
// could be out of date by the time of the write. An unknown operation is refused.
TOperacaoTravada TravarOperacaoCIOT(Query& q, std::int64_t operacao) {
    Abrir(q,
          QStringLiteral("select REVISAO, SITUACAO, ID_CONFIG, CIOT, VERIFICADOR from "
                         "TBCIOT_OPERACAO where ID_OPERACAO=:ID with lock"),
          {{"ID", Id(operacao)}});
    if (q.Eof())
        throw ERecusa(QStringLiteral("Operação de transporte não localizada."));
    TOperacaoTravada o{static_cast<int>(Inteiro(q, "REVISAO")), Texto(q, "SITUACAO"),
                       Inteiro(q, "ID_CONFIG"), Texto(q, "CIOT"), Texto(q, "VERIFICADOR")};
    q.Close();
    return o;
}

// Firebird generators work outside transaction control: two connections never get the same number,
// and a rollback leaves a gap. Event numbers therefore give an order but are not consecutive.
std::int64_t NovoEvento(Query& q) {
    Abrir(q, QStringLiteral("select next value for GEN_TBCIOT_EVENTO from RDB$DATABASE"), {});
    const std::int64_t id = q.Fields(0).AsLargeInt();
    q.Close();
    return id;
}

// Binds what every event row settling an attempt names (the new event, the operation with its
// configuration and revision, the user, the attempt it settles, the state and the moment) to
// the prepared insert, and runs it.
void InserirEventoDaTentativaCIOT(Query& q, std::int64_t evento, const TTentativaCIOT& t,
                                  const QString& estado, const QVariant& fim) {
    // The statement must already be prepared, contain all eight of these parameters, and have its
    // remaining ones bound by the caller. The revision and configuration come from the attempt,
    // not from the operation's current row, so the history shows what was actually sent.
    for (const auto& [nome, valor] : {std::pair<const char*, QVariant>{"EV", Id(evento)},
                                      {"ID", Id(t.Operacao.Id)},
                                      {"CFG", Id(t.Operacao.Configuracao)},
                                      {"EST", estado},
                                      {"REV", t.Operacao.Revisao},
                                      {"USR", t.Usuario},
                                      {"ORIG", Id(t.Evento)},
                                      {"FIM", fim}})
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

// True for actions on an existing CIOT, that is, everything but the declaration. Most branches
// here turn on it: a declaration starts from a draft and brings a new CIOT, while the others need
// a confirmed one.
bool Evento(TAcaoEnvioCIOT acao) {
    return acao != TAcaoEnvioCIOT::aeDeclarar;
}

QVariant Momento(TDateTime v) {
    return QVariant(platform::base::TDateTimeToDateTime(v));
}

// Takes the application's clock, whereas ALTERADO_EM on the operation uses the database's
// current_timestamp, so the two moments may differ slightly.
QVariant Agora() {
    return QVariant(QDateTime::currentDateTime());
}

// Common path of the three write operations. A refusal thrown by the callback leaves before the
// hook and the commit.
void ConfirmarTransacaoEnvioCIOT(const QString& definicao,
                                 const std::function<void(Connection&)>& escrever) {
    framework::GravarNumaTransacao(
        definicao,
        [&](Connection& conexao) {
            escrever(conexao);
            // Comes after the writes so that the hook runs with every change made but not yet
            // committed; an exception from it takes the same way out as one from the writes.
            antesDeConfirmar();
        },
        [](const QString&) {
            // A distinct exception type, because an attempt in this state must be checked and not
            // simply repeated: the message sends the operator to look at the attempt first.
            throw EConferenciaCIOTPendente(
                QStringLiteral("Não foi possível confirmar a transação. Confira a tentativa na "
                               "manutenção antes de repetir."));
        });
}

// Locks the operation and checks that the attempt still holds its reservation.
void TravarReservaCIOT(Query& q, const TTentativaCIOT& t) {
    // Only the lock is wanted here, so the returned values are dropped; ConfirmarOperacaoCIOT
    // checks revision and situation in its own where clause. Locking before the reservation is
    // read keeps two settlements of one attempt from both finding it open.
    TravarOperacaoCIOT(q, t.Operacao.Id);
    Abrir(q,
          QStringLiteral(
              "select ID_EVENTO from TBCIOT_RESERVA where ID_OPERACAO=:ID and ID_EVENTO=:EV"),
          {{"ID", Id(t.Operacao.Id)}, {"EV", Id(t.Evento)}});
    // No row means that another settlement has already released this attempt, or that the
    // operation is now reserved by a different event. Either way nothing may be written for it.
    if (q.Eof())
        throw ERecusa(QStringLiteral("Esta tentativa já foi conferida. Atualize a manutenção."));
    q.Close();
}

// A confirmed outcome moves the operation on, from exactly the state and revision that was
// sent.
void ConfirmarOperacaoCIOT(Query& q, const TTentativaCIOT& t, const TRetornoCIOT& r) {
    // Both updates put the expected state in the where clause and rely on the row count to tell
    // whether it held.
    int linhas = 0;
    if (!Evento(t.Acao)) {
        // A declaration takes the operation from RASCUNHO to CONFIRMADO and stores the CIOT from
        // the return together with the generator document of the attempt. An empty verifier is
        // stored as null.
        linhas =
            Executar(q,
                     QStringLiteral("update TBCIOT_OPERACAO set SITUACAO='CONFIRMADO', CIOT=:CIOT, "
                                    "VERIFICADOR=:DV, DOC_GERADOR=:DOC,\r\n  "
                                    "ALTERADO_EM=current_timestamp\r\nwhere ID_OPERACAO=:ID and "
                                    "ID_CONFIG=:CFG and REVISAO=:REV and SITUACAO='RASCUNHO'"),
                     {{"CIOT", r.CIOT},
                      {"DV", NuloSeVazio(r.Verificador)},
                      {"DOC", t.Gerador},
                      {"ID", Id(t.Operacao.Id)},
                      {"CFG", Id(t.Operacao.Configuracao)},
                      {"REV", t.Operacao.Revisao}});
    } else {
        // An event needs a CONFIRMADO operation that still carries the same CIOT and verifier. The
        // coalesce is needed because the declaration stores a missing verifier as null, and in SQL
        // null = '' is not true, so without it such an operation would match no row.
        linhas = Executar(
            q,
            QStringLiteral("update TBCIOT_OPERACAO set SITUACAO=:ESTADO, "
                           "ALTERADO_EM=current_timestamp\r\nwhere ID_OPERACAO=:ID and "
                           "ID_CONFIG=:CFG and REVISAO=:REV and SITUACAO='CONFIRMADO'\r\n  and "
                           "CIOT=:CIOT and coalesce(VERIFICADOR, '')=:DV"),
            {{"ESTADO", SituacaoConfirmadaCIOT(t.Acao)},
             {"ID", Id(t.Operacao.Id)},
             {"CFG", Id(t.Operacao.Configuracao)},
             {"REV", t.Operacao.Revisao},
             {"CIOT", t.CIOT},
             {"DV", t.Verificador}});
    }
    // Zero rows means that the operation no longer matches what was sent. Throwing here abandons
    // the whole transaction, so the event rows written before it do not remain as confirmed beside
    // an unchanged operation.
    if (linhas != 1)
        throw ERecusa(QStringLiteral("A revisão confirmada diverge da operação reservada."));
}

// Matches the event as well as the operation, so an attempt can release only its own reservation.
void LiberarReservaCIOT(Query& q, const TTentativaCIOT& t) {
    Executar(q,
             QStringLiteral("delete from TBCIOT_RESERVA where ID_OPERACAO=:ID and ID_EVENTO=:EV"),
             {{"ID", Id(t.Operacao.Id)}, {"EV", Id(t.Evento)}});
}

}  // namespace

void DefinirAntesDeConfirmarEnvioCIOT(std::function<void()> antes) {
    antesDeConfirmar.Definir(std::move(antes));
}

TRepositorioEnvioCIOT::TRepositorioEnvioCIOT(const QString& definicao) : definicao_(definicao) {}

// Prepares an attempt without locking or writing anything. The caller still has to fill in the
// action, user, reference and time, and what is read here may change before Reservar, which
// therefore checks it again. The operation's counts come from subselects, so several vehicles or
// payments do not multiply the row.
TTentativaCIOT TRepositorioEnvioCIOT::Carregar(std::int64_t operacao) {
    TTentativaCIOT t;
    t.Operacao = TRepositorioCIOT(definicao_).Buscar(operacao);
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    Abrir(q,
          QStringLiteral(
              "select C.CANAL, C.AMBIENTE, C.ESCOPO_CONTA, C.REF_CREDENCIAL, C.MATRIZ_UNIDADE, "
              "C.IDENTIFICADOR_INTEGRADOR, E.EMP_CNPJCPF, O.CIOT, O.VERIFICADOR,\r\n  (select "
              "count(*) from TBCIOT_VEICULO V where V.ID_OPERACAO=:ID) as VEICULOS,\r\n  (select "
              "count(*) from TBCIOT_TRECHO T where T.ID_OPERACAO=:ID) as TRECHOS,\r\n  (select "
              "count(*) from TBCIOT_PAGAMENTO P where P.ID_OPERACAO=:ID) as PAGAMENTOS,\r\n  "
              "(select count(*) from TBCIOT_PARTE P where P.ID_OPERACAO=:ID and "
              "P.PAPEL='CONTRATANTE_ADICIONAL') as ADICIONAIS,\r\n  (select ID_EVENTO from "
              "TBCIOT_RESERVA R where R.ID_OPERACAO=:ID) as RESERVA\r\nfrom TBCIOT_CONFIG C join "
              "TBEMPRESA E on E.EMP_IDEMPRESA=C.ID_EMPRESA\r\njoin TBCIOT_OPERACAO O on "
              "O.ID_CONFIG=C.ID_CONFIG and O.ID_OPERACAO=:ID\r\nwhere C.ID_CONFIG=:CFG and "
              "C.ID_EMPRESA=1 and C.ATIVA='S'"),
          {{"ID", Id(operacao)}, {"CFG", Id(t.Operacao.Configuracao)}});
    // Also reached when the operation was moved to another configuration after Buscar read it,
    // since the join requires the operation and the configuration to agree.
    if (q.Eof())
        throw ERecusa(QStringLiteral("A configuração CIOT da operação não está ativa."));
    // The subselect gives null when there is no reservation. This is an early refusal that spares
    // the caller from preparing a transmission; the check that decides is the one under lock in
    // Reservar.
    if (!Nulo(q, "RESERVA"))
        throw EConferenciaCIOTPendente(kJaTemTentativa);
    AplicarEscopo(t, LerEscopoCanalCIOT(q));
    t.CIOT = Texto(q, "CIOT");
    t.Verificador = Texto(q, "VERIFICADOR");
    t.Veiculos = static_cast<int>(Inteiro(q, "VEICULOS"));
    t.Trechos = static_cast<int>(Inteiro(q, "TRECHOS"));
    t.Pagamentos = static_cast<int>(Inteiro(q, "PAGAMENTOS"));
    t.ContratantesAdicionais = static_cast<int>(Inteiro(q, "ADICIONAIS"));
    q.Close();
    // Without a CIOT nothing has been declared yet, so there is no confirmed declaration to refer
    // to. The result was closed above because the call reuses q.
    if (t.Canal == kCanalPamcard && !t.CIOT.isEmpty())
        LerDeclaracaoConfirmadaCIOT(q, t);
    return t;
}

// Must commit before anything is sent, so that an attempt interrupted halfway can still be found
// by BuscarPendente. Returns the new event number; t is const, so the caller has to put it in
// t.Evento before registering an outcome.
std::int64_t TRepositorioEnvioCIOT::Reservar(const TTentativaCIOT& t,
                                             const QString& referenciaEvidencia) {
    std::int64_t evento = 0;
    ConfirmarTransacaoEnvioCIOT(definicao_, [&](Connection& conexao) {
        Query q(conexao);
        const QVariant id = Id(t.Operacao.Id);
        const QVariant cfg = Id(t.Operacao.Configuracao);
        const TOperacaoTravada o = TravarOperacaoCIOT(q, t.Operacao.Id);
        // Example: an attempt loaded at revision 3 is refused if the operation was saved again and
        // is now at revision 4. The required situation depends on the action.
        if (o.Revisao != t.Operacao.Revisao || o.Situacao != SituacaoExigidaCIOT(t.Acao) ||
            o.Configuracao != t.Operacao.Configuracao) {
            throw ERecusa(
                QStringLiteral("A operação mudou. Atualize a manutenção antes de transmitir."));
        }
        // Revision and situation alone do not cover the CIOT itself. An event acts on that number,
        // so it must be the one the attempt was loaded with.
        if (Evento(t.Acao) && (o.CIOT != t.CIOT || o.Verificador != t.Verificador))
            throw ERecusa(QStringLiteral("O CIOT confirmado mudou. Confira novamente a operação."));
        Abrir(q, QStringLiteral("select ID_EVENTO from TBCIOT_RESERVA where ID_OPERACAO=:ID"),
              {{"ID", id}});
        // Holding the operation lock, a second caller cannot pass this check while the first is
        // between its own check and its commit.
        if (!q.Eof())
            throw EConferenciaCIOTPendente(kJaTemTentativa);
        q.Close();
        if (Evento(t.Acao)) {
            // Looks for a linked MDF-e in situation A that has a key but no protocol, meaning that
            // its sending has no recorded answer. The trim and nullif make a field of blanks count
            // as empty. A declaration skips this check.
            Abrir(q,
                  QStringLiteral("select first 1 D.ID_MDFE from TBMDFE_CIOT L\r\njoin TBMDFE D on "
                                 "D.ID_MDFE=L.ID_MDFE and D.ID_SERIE=L.ID_SERIE\r\nwhere "
                                 "L.ID_OPERACAO_CIOT=:ID and D.ID_SITUACAO='A'\r\n  and "
                                 "nullif(trim(D.XML_CHAVE),'') is not null and "
                                 "nullif(trim(D.XML_PROTOCOLO),'') is null"),
                  {{"ID", id}});
            if (!q.Eof()) {
                throw EConferenciaCIOTPendente(
                    QStringLiteral("Há um MDF-e vinculado com envio a conferir. Consulte a "
                                   "situação do MDF-e antes do evento de CIOT."));
            }
            q.Close();
        }
        // Read only for its lock: the configuration cannot be changed by others between the
        // comparison below and the commit. The operation is locked before the configuration; keep
        // that order in new code, or two transactions could wait for each other.
        Abrir(q,
              QStringLiteral("select ID_CONFIG from TBCIOT_CONFIG where ID_CONFIG=:CFG with lock"),
              {{"CFG", cfg}});
        q.Close();
        Abrir(q,
              QStringLiteral("select C.CANAL, C.AMBIENTE, C.ESCOPO_CONTA, C.REF_CREDENCIAL, "
                             "C.MATRIZ_UNIDADE, C.IDENTIFICADOR_INTEGRADOR, E.EMP_CNPJCPF\r\nfrom "
                             "TBCIOT_CONFIG C join TBEMPRESA E on "
                             "E.EMP_IDEMPRESA=C.ID_EMPRESA\r\nwhere C.ID_CONFIG=:CFG and "
                             "C.ID_EMPRESA=1 and C.ATIVA='S'"),
              {{"CFG", cfg}});
        // A configuration that is missing or inactive gives an empty scope, which differs from
        // that of an attempt with any scope field filled, so the comparison below refuses it too.
        const TEscopoCanalCIOT atual = q.Eof() ? TEscopoCanalCIOT() : LerEscopoCanalCIOT(q);
        q.Close();
        if (!(atual == EscopoDaTentativa(t)))
            throw ERecusa(QStringLiteral("A configuração CIOT mudou. Atualize a manutenção."));

        evento = NovoEvento(q);
        const bool declaracao = !Evento(t.Acao);
        // Only a declaration stores a reference and its type, which tells later queries what kind
        // of identifier it is: the client's operation number on two channels, the base CIOT on the
        // rest. For other actions both stay null, since BuscarPendente derives the reference from
        // the CIOT.
        const QVariant tipo = !declaracao
                                  ? QVariant()
                                  : QVariant((t.Canal == kCanalEFrete || t.Canal == kCanalPamcard)
                                                 ? QStringLiteral("ID_OPERACAO_CLIENTE")
                                                 : QStringLiteral("CIOT_BASE"));
        Executar(q,
                 QStringLiteral(
                     "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ID_CONFIG, ACAO, ESTADO, "
                     "REVISAO, ID_USUARIO,\r\n  CRIADO_EM, TIPO_REFERENCIA, REFERENCIA_CONSULTA, "
                     "REF_REVISAO_ENVIADA)\r\nvalues (:EV, :ID, :CFG, :ACAO, 'RESERVADO', :REV, "
                     ":USR, :EM, :TIPO, :REF, :EVID)"),
                 {{"EV", Id(evento)},
                  {"ID", id},
                  {"CFG", cfg},
                  {"ACAO", NomeAcaoEnvioCIOT(t.Acao)},
                  {"REV", t.Operacao.Revisao},
                  {"USR", t.Usuario},
                  {"EM", Momento(t.TentadoEm)},
                  {"TIPO", tipo},
                  {"REF", declaracao ? QVariant(t.Referencia) : QVariant()},
                  {"EVID", referenciaEvidencia}});
        // Written in the same transaction as the event, so a reservation never exists without the
        // event it points to. From here until it is deleted, Carregar and Reservar refuse the
        // operation.
        Executar(q,
                 QStringLiteral("insert into TBCIOT_RESERVA (ID_OPERACAO, ID_EVENTO, ACAO) values "
                                "(:ID,:EV,:ACAO)"),
                 {{"ID", id}, {"EV", Id(evento)}, {"ACAO", NomeAcaoEnvioCIOT(t.Acao)}});
    });
    return evento;
}

// Rebuilds the open attempt from its reservation. Configuration and revision come from the event,
// so they are those of the sending. The configuration need not be active here, so an attempt can
// still be settled after its configuration was switched off; the scope values are the current
// ones.
TTentativaCIOT TRepositorioEnvioCIOT::BuscarPendente(std::int64_t operacao) {
    const auto conexao = framework::CriarConexaoTransacional(definicao_);
    Query q(*conexao);
    Abrir(q,
          QStringLiteral(
              "select V.ID_EVENTO, V.ID_CONFIG, V.REVISAO, V.CRIADO_EM, V.ACAO, "
              "V.REFERENCIA_CONSULTA, V.REF_REVISAO_ENVIADA,\r\n  O.CIOT, O.VERIFICADOR, "
              "O.MODALIDADE,\r\n  C.CANAL, C.AMBIENTE, C.ESCOPO_CONTA, C.REF_CREDENCIAL, "
              "C.MATRIZ_UNIDADE, C.IDENTIFICADOR_INTEGRADOR, E.EMP_CNPJCPF\r\nfrom TBCIOT_RESERVA "
              "R join TBCIOT_EVENTO V on V.ID_EVENTO=R.ID_EVENTO\r\njoin TBCIOT_OPERACAO O on "
              "O.ID_OPERACAO=R.ID_OPERACAO\r\njoin TBCIOT_CONFIG C on C.ID_CONFIG=V.ID_CONFIG and "
              "C.ID_EMPRESA=1\r\njoin TBEMPRESA E on E.EMP_IDEMPRESA=C.ID_EMPRESA\r\nwhere "
              "R.ID_OPERACAO=:ID and R.ACAO in ('DECLARAR', 'CANCELAR', 'ENCERRAR')\r\n  and "
              "V.ESTADO in ('RESERVADO', 'A_CONFERIR')"),
          {{"ID", Id(operacao)}});
    if (q.Eof())
        throw ERecusa(QStringLiteral("Nenhuma tentativa está reservada para esta operação."));
    TTentativaCIOT t;
    t.Operacao.Id = operacao;
    t.Operacao.Configuracao = Inteiro(q, "ID_CONFIG");
    t.Operacao.Revisao = static_cast<int>(Inteiro(q, "REVISAO"));
    t.Operacao.Modalidade = Texto(q, "MODALIDADE");
    t.Evento = Inteiro(q, "ID_EVENTO");
    t.TentadoEm = Data(q, "CRIADO_EM");
    // The year belongs to the attempt and not to today: one made at the end of December keeps its
    // year when it is queried in January. Without a creation time it is 0.
    t.Ano = t.TentadoEm > 0 ? platform::base::TDateTimeToDate(t.TentadoEm).year() : 0;
    t.Referencia = Texto(q, "REFERENCIA_CONSULTA");
    t.CIOT = Texto(q, "CIOT");
    t.Verificador = Texto(q, "VERIFICADOR");
    bool ok = false;
    const int acao = TabelaAcaoEnvioCIOT().Valor(ok, Texto(q, "ACAO"));
    t.Acao = static_cast<TAcaoEnvioCIOT>(acao);
    // Reservar stores no reference for these actions, so it is the CIOT followed by the verifier:
    // 123 and 45 give 12345.
    if (Evento(t.Acao))
        t.Referencia = t.CIOT + t.Verificador;
    t.RefDados = Texto(q, "REF_REVISAO_ENVIADA");
    AplicarEscopo(t, LerEscopoCanalCIOT(q));
    q.Close();
    if (t.Canal == kCanalPamcard && Evento(t.Acao))
        LerDeclaracaoConfirmadaCIOT(q, t);
    return t;
}

// Records a return from the channel, whether it is the direct answer to the sending or, with
// consulta set, the answer to a later query. A confirmed return moves the operation on and
// releases it; a definite refusal releases it unchanged, so a new attempt is possible; an
// uncertain one keeps the reservation.
void TRepositorioEnvioCIOT::RegistrarRetorno(const TTentativaCIOT& t, const TRetornoCIOT& r,
                                             bool consulta, const QString& referenciaEvidencia) {
    ConfirmarTransacaoEnvioCIOT(definicao_, [&](Connection& conexao) {
        Query q(conexao);
        TravarReservaCIOT(q, t);
        // Stays null for an uncertain return, which leaves the attempt without a conclusion time.
        // A confirmed return uses the channel's own event time when it gives one; other definite
        // outcomes, and confirmations without a time, use the current time.
        QVariant fim;
        if (r.Estado == TEstadoRetornoCIOT::rcConfirmado && r.DataEvento > 0)
            fim = Momento(r.DataEvento);
        else if (r.Estado != TEstadoRetornoCIOT::rcIncerto)
            fim = Agora();
        const QString estado = EstadoEventoCIOT(r.Estado);
        // Texts from the channel are cut before they are stored: a code of 40 characters keeps its
        // first 32.
        const QString codigo = r.Codigo.left(32);
        const QString mensagem = ComporMensagemRetornoCIOT(r);
        const QString protocolo = r.Protocolo.left(120);
        if (consulta) {
            // Each query gets its own CONSULTAR row pointing back to the attempt through
            // ID_TENTATIVA_ORIGEM, so repeated queries stay visible as history.
            const std::int64_t evento = NovoEvento(q);
            Preparar(q,
                     QStringLiteral("insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ID_CONFIG, "
                                    "ACAO, ESTADO, REVISAO, ID_USUARIO,\r\n  ID_TENTATIVA_ORIGEM, "
                                    "CONCLUIDO_EM, CODIGO_RETORNO, MENSAGEM_RETORNO, PROTOCOLO, "
                                    "REF_EVIDENCIA_RETORNO)\r\nvalues "
                                    "(:EV,:ID,:CFG,'CONSULTAR',:EST,:REV,:USR,:ORIG,:FIM,:COD,:"
                                    "MSG,:PROT,:EVID)"),
                     {{"COD", codigo},
                      {"MSG", mensagem},
                      {"PROT", protocolo},
                      {"EVID", referenciaEvidencia.left(128)}});
            InserirEventoDaTentativaCIOT(q, evento, t, estado, fim);
        }
        // An uncertain query teaches nothing new about the attempt, so the attempt's row keeps the
        // code and message it already had. An uncertain answer to the sending itself is still
        // written, being the first one known.
        if (!(consulta && r.Estado == TEstadoRetornoCIOT::rcIncerto)) {
            // The coalesce keeps the evidence already stored when this return brings none. The
            // cast gives Firebird a type for the parameter, which it could not infer inside
            // coalesce.
            Executar(q,
                     QStringLiteral("update TBCIOT_EVENTO set ESTADO=:EST, CONCLUIDO_EM=:FIM, "
                                    "CODIGO_RETORNO=:COD,\r\n  MENSAGEM_RETORNO=:MSG, "
                                    "PROTOCOLO=:PROT,\r\n  "
                                    "REF_EVIDENCIA_RETORNO=coalesce(cast(:EVID as "
                                    "varchar(128)),REF_EVIDENCIA_RETORNO)\r\nwhere "
                                    "ID_OPERACAO=:ID and ID_EVENTO=:EV"),
                     {{"EST", estado},
                      {"FIM", fim},
                      {"COD", codigo},
                      {"MSG", mensagem},
                      {"PROT", protocolo},
                      {"EVID", NuloSeVazio(referenciaEvidencia.left(128))},
                      {"ID", Id(t.Operacao.Id)},
                      {"EV", Id(t.Evento)}});
        }
        // Runs before the release and in the same transaction; if the operation no longer matches,
        // its exception also leaves the reservation in place.
        if (r.Estado == TEstadoRetornoCIOT::rcConfirmado)
            ConfirmarOperacaoCIOT(q, t, r);
        if (r.Estado != TEstadoRetornoCIOT::rcIncerto)
            LiberarReservaCIOT(q, t);
    });
}

// Settles an attempt on the operator's word, without a channel return. It accepts a refusal for
// any action, and a confirmation only for events, whose CIOT is already on the operation. The
// check comes before the transaction, so a rejected call locks nothing.
void TRepositorioEnvioCIOT::RegistrarConferencia(const TTentativaCIOT& t, const TRetornoCIOT& r) {
    if (r.Estado == TEstadoRetornoCIOT::rcIncerto ||
        (r.Estado == TEstadoRetornoCIOT::rcConfirmado && !Evento(t.Acao))) {
        // A statement settles; a declaration is never confirmed without the operator's CIOT.
        throw platform::base::EArgumentException(
            QStringLiteral("A conferência informada não encerra esta tentativa."));
    }
    ConfirmarTransacaoEnvioCIOT(definicao_, [&](Connection& conexao) {
        Query q(conexao);
        TravarReservaCIOT(q, t);
        // One value serves the new row's creation and conclusion and the attempt's conclusion, so
        // the rows carry the same moment.
        const QVariant fim = Agora();
        const QString estado = EstadoEventoCIOT(r.Estado);
        const QString mensagem = r.Mensagem.left(500);
        const std::int64_t evento = NovoEvento(q);
        Preparar(q,
                 QStringLiteral("insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ID_CONFIG, "
                                "ACAO, ESTADO, REVISAO, ID_USUARIO,\r\n  ID_TENTATIVA_ORIGEM, "
                                "CRIADO_EM, CONCLUIDO_EM, MENSAGEM_RETORNO)\r\nvalues "
                                "(:EV,:ID,:CFG,'CONFERENCIA',:EST,:REV,:USR,:ORIG,:FIM,:FIM,:MSG)"),
                 {{"MSG", mensagem}});
        InserirEventoDaTentativaCIOT(q, evento, t, estado, fim);
        // Leaves the code, protocol and evidence untouched, so what the channel answered earlier
        // stays on the attempt; only the state, time and message are replaced.
        Executar(q,
                 QStringLiteral("update TBCIOT_EVENTO set ESTADO=:EST, CONCLUIDO_EM=:FIM, "
                                "MENSAGEM_RETORNO=:MSG\r\nwhere ID_OPERACAO=:ID and ID_EVENTO=:EV"),
                 {{"EST", estado},
                  {"FIM", fim},
                  {"MSG", mensagem},
                  {"ID", Id(t.Operacao.Id)},
                  {"EV", Id(t.Evento)}});
        // Given the check at the top, only events get here, so the update applied is the one that
        // requires a CONFIRMADO operation with the same CIOT.
        if (r.Estado == TEstadoRetornoCIOT::rcConfirmado)
            ConfirmarOperacaoCIOT(q, t, r);
        // Unconditional, unlike in RegistrarRetorno, because an uncertain outcome was already
        // turned away.
        LiberarReservaCIOT(q, t);
    });
}

}  // namespace transport
