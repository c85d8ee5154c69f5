/*
 * Creates, copies, deletes and issues CT-e rows in TB_CTE, with each operation in one transaction
 * run through escrita_cte. A row starts with status 'A' and no key; the key and signed XML are
 * recorded next, and then an authorisation moves it to 'E' or another answer sets its situation.
 * The rules on state and key sit in the where clauses, so a row count other than 1 means the row
 * no longer qualifies and raises ERecusa before the commit. Re-sending and discarding a key also
 * call out through a function of the caller while they hold the row lock.
 */
#include "transport/cte/tables/store/gravacao_emissao_cte.h"

#include "transport/cte/tables/store/escrita_cte.h"

#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"

namespace transport {

using escrita_cte::BytesXML;
using escrita_cte::DataHora;
using escrita_cte::GravarCTe;
using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;

namespace {

// A null key and one made only of spaces both count as blank. The delete and the updates that
// record a key share this test, so they agree on what "no key" means.
const QString kChaveEmBranco = QStringLiteral("coalesce(trim(AUT_CHAVE), '') = ''");
const QString kDadosMudaram =
    QStringLiteral("Os dados do CT-e mudaram. Atualize a lista e consulte novamente.");
const QString kDeixouDeEstarEmAberto = QStringLiteral("O CT-e deixou de estar em aberto.");

// The row as the re-send and the key discard find it under their lock.
struct TLinhaBloqueadaCTe {
    // AUT_STCODIGO as stored. The key discard demands a value above zero; the re-send does not
    // look at it.
    int CodigoSituacao = 0;
};

// Locks the CT-e row and checks that it is still open with this key and this stored XML and
// without protocol; the lock holds until the caller's transaction ends.
TLinhaBloqueadaCTe LerBloqueado(Connection& c, int Numero, int Serie, const QString& Chave,
                                const QString& XML) {
    Query q(c);
    q.Open(QStringLiteral("select ID_STATUS, AUT_CHAVE, AUT_XML, AUT_PROTOCOLO, AUT_STCODIGO "
                          "from TB_CTE where ID_CTE = ? and ID_CTE_SERIE = ? with lock"),
           {Numero, Serie});
    // Eof comes first so that no field is read from a missing row. An empty Chave is refused
    // explicitly, because it would otherwise equal a blank stored key. The XML is compared byte by
    // byte in UTF-8, so even a changed space counts as changed data.
    if (q.Eof() || q.FieldByName(QStringLiteral("ID_STATUS")).AsString().trimmed() != "A" ||
        q.FieldByName(QStringLiteral("AUT_CHAVE")).AsString().trimmed() != Chave.trimmed() ||
        Chave.trimmed().isEmpty() ||
        q.FieldByName(QStringLiteral("AUT_XML")).AsBytes() != BytesXML(XML) ||
        !q.FieldByName(QStringLiteral("AUT_PROTOCOLO")).AsString().trimmed().isEmpty())
        throw ERecusa(kDadosMudaram);
    TLinhaBloqueadaCTe linha;
    linha.CodigoSituacao = q.FieldByName(QStringLiteral("AUT_STCODIGO")).AsInteger();
    q.Close();
    return linha;
}

}  // namespace

// Numbers a new CT-e under a lock on the company row, which makes stations that create CT-e at the
// same time take turns. The pair is returned only when GravarCTe ends normally; a lost commit
// answer raises an error instead, and the caller doesn't learn the number.
TIdentificacaoCTe CriarCTe(const QString& Usuario, const QDateTime& Emissao) {
    TIdentificacaoCTe criado;
    GravarCTe(
        [&](Connection& c) {
            Query empresa(c);
            // This lock must come before the highest number is read and stay until the commit;
            // without it two stations could compute the same number.
            empresa.Open(
                QStringLiteral("select EMP_CTESERIE, EMP_RNTRC, EMP_CIDADE, EMP_UF "
                               "from TBEMPRESA where EMP_IDEMPRESA = 1 with lock"));
            if (empresa.Eof())
                throw ERecusa(QStringLiteral("Erro com os parâmetros da Empresa."));
            const int serie = empresa.FieldByName(QStringLiteral("EMP_CTESERIE")).AsInteger();
            const QString rntrc =
                empresa.FieldByName(QStringLiteral("EMP_RNTRC")).AsString().trimmed();
            const QString cidade =
                empresa.FieldByName(QStringLiteral("EMP_CIDADE")).AsString().trimmed();
            const QString uf = empresa.FieldByName(QStringLiteral("EMP_UF")).AsString().trimmed();
            empresa.Close();
            // The company's parameters are checked before the insert, so a refusal here leaves no
            // half-made CT-e and uses up no number.
            if (rntrc.isEmpty())
                throw ERecusa(
                    QStringLiteral("Número do RNTRC não parametrizado, favor verificar "
                                   "os parâmetros da Empresa: o RNTRC fica no grupo \"CT-e\" "
                                   "da aba \"Configurações DF-e\" do cadastro da Empresa."));
            // The city is found by its name and state together, and a code of 0 is treated as not
            // found.
            const int ibge = c.ExecScalar(QStringLiteral("select CID_CODIBGE from TBCIDADE where "
                                                         "CID_DESCRICAO = ? and CID_UF = ?"),
                                          {cidade, uf})
                                 .toInt();
            if (ibge == 0)
                throw ERecusa(
                    QStringLiteral("Erro, verifique a Cidade nos parâmetros da Empresa."));
            // Each series counts on its own: with 120 as the highest number in this series the new
            // one is 121, and an empty series starts at 1. The number comes from the rows
            // themselves and not from EMP_CTEULTNUMERO, so deleting the highest CT-e frees its
            // number for the next one.
            const int numero =
                c.ExecScalar(QStringLiteral("select coalesce(max(ID_CTE), 0) + 1 from TB_CTE "
                                            "where ID_CTE_SERIE = ?"),
                             {serie})
                    .toInt();
            // Seven values serve this statement, one for each distinct name in order of first
            // appearance; :UF and :CIDADE are used four times each but passed once. The new CT-e
            // therefore has the company's own city as place of issue, start, end and freight
            // origin until it is edited. A new name must be added to the list at the position
            // where it first appears.
            c.ExecSQL(
                QStringLiteral(
                    "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, DT_HORA_EMISSAO, "
                    "FUNCIO_EMISSOR_CTE, RNTRC, ID_MODELO, ID_STATUS, ID_MODAL, ID_TIPO_SERVICO, "
                    "ID_FINALIDADE_EMISSAO, ID_FORMA_EMISSAO, ID_FORMA_PAGAMENTO, ID_CFOP, "
                    "ID_UF_EMISSAO, ID_IBGE_CIDADE_EMISSAO, ID_UF_INICIO_PRESTACAO, "
                    "ID_IBGE_CIDADE_INICIO_PRESTACAO, ID_UF_TERMINO_PRESTACAO, "
                    "ID_IBGE_CIDADE_TERMINO_PRESTACA, ID_UF_MUN_ORIGEM_CALC_FRETE, "
                    "ID_IBGE_MUN_ORIGEM_CALC_FRETE, ID_TOMADOR_TIPO, ID_ENTREGA_TIPO_DATA, "
                    "ID_ENTREGA_TIPO_HORA, RECEBEDOR_RETIRA, ID_SITUACAO_TRIBUTARIA, "
                    "VL_TOTAL_PRETACAO_SERVICO, VL_TOTAL_A_RECEBER, VL_TOTAL_TRIBUTOS, "
                    "VL_PERC_REDUCAO_BC, VL_BC_ICMS, VL_ALIQUOTA_ICMS, VL_ICMS, "
                    "VL_CRED_ICMS_OUT_PRES, VL_CARGA, ID_REMETENTE_TIPO, ID_EXPEDIDOR_TIPO, "
                    "ID_RECEBEDOR_TIPO, ID_DESTINATARIO_TIPO, ENTREGA_OUTRO_TIPO_JURIDICA, "
                    "ENTREGA_DESTINATARIO_OUTRO, ID_GLOBALIZADO) values (:NUMERO, :SERIE, "
                    ":EMISSAO, :USUARIO, :RNTRC, 0, 'A', 0, 0, 0, 0, 0, 5353, :UF, :CIDADE, :UF, "
                    ":CIDADE, :UF, :CIDADE, :UF, :CIDADE, 0, 0, 0, 'N', 0, 0, 0, 0, 0, 0, 0, 0, "
                    "0, 0, 1, 1, 1, 1, 'N', 'N', 1)"),
                {numero, serie, DataHora(Emissao), Usuario, rntrc, uf, ibge});
            // Keeps the company's last number in step with the row just inserted; being in the
            // same transaction, both are committed or neither is.
            c.ExecSQL(
                QStringLiteral("update TBEMPRESA set EMP_CTEULTNUMERO = ? where EMP_IDEMPRESA = 1"),
                {numero});
            criado = {numero, serie};
        },
        QStringLiteral("Não foi possível confirmar a criação. Confira a lista de CT-e antes de "
                       "tentar novamente."),
        escrita_cte::kCTeNumeradoEmOutraEstacao);
    return criado;
}

// Locks the source row first, so the copy is taken from a CT-e that exists and that no other
// station can change meanwhile. The stored procedure supplies the new number and series, hence the
// conflict message about numbering and not the one about a changed CT-e.
TIdentificacaoCTe ClonarCTe(int Numero, int Serie) {
    TIdentificacaoCTe copia;
    escrita_cte::GravarTravandoCTe(
        escrita_cte::TravaDoCTe(
            Numero, Serie, QStringLiteral("O CT-e selecionado para cópia não foi localizado.")),
        [&](Connection& c) {
            Query clone(c);
            // The procedure takes the series before the number, the reverse of the order used
            // elsewhere here, yet returns the number first. Both are integers, so a swap would
            // raise no type error.
            clone.Open(
                QStringLiteral("select NOVO_NUMERO, NOVA_SERIE from PR_CTE_CRIAR_CLONE(?, ?)"),
                {Serie, Numero});
            copia = {clone.Fields(0).AsInteger(), clone.Fields(1).AsInteger()};
            clone.Close();
        },
        QStringLiteral("Não foi possível confirmar a cópia. Confira a lista de CT-e antes de "
                       "repetir a operação."),
        escrita_cte::kCTeNumeradoEmOutraEstacao);
    return copia;
}

// Tests and deletes in one statement, leaving no gap in which another station could record a key
// between the two. A missing row, one not open and one with a key all give a count of 0 and the
// same refusal.
void ExcluirCTe(int Numero, int Serie) {
    GravarCTe(
        [&](Connection& c) {
            const int n = c.ExecSQL(QStringLiteral("delete from TB_CTE where ID_CTE = ? and "
                                                   "ID_CTE_SERIE = ? and ID_STATUS = 'A' and ") +
                                        kChaveEmBranco,
                                    {Numero, Serie});
            if (n != 1)
                throw ERecusa(
                    QStringLiteral("Só é possível excluir um CT-e em aberto e sem chave gravada."));
        },
        QStringLiteral("Não foi possível confirmar a exclusão. Atualize a lista de CT-e antes de "
                       "tentar novamente."));
}

// Builds the update for one step of the issue with its parameters filled in, but does not run it.
// The caller owns the query, runs it on its own transaction and must check that exactly one row
// was affected, since a failed condition raises no error by itself. ExecutarComandoEmissaoCTe uses
// it in a transaction of its own, ReenviarCTeBloqueado under a lock already held.
std::unique_ptr<Query> CriarComandoEmissaoCTe(Connection& Conexao, TComandoEmissaoCTe Tipo,
                                              int Numero, int Serie, const QString& Chave,
                                              const TRetornoEmissaoCTe& Retorno,
                                              const QString& XML) {
    auto q = std::make_unique<Query>(Conexao);
    const QString protocolo = QStringLiteral(
        "AUT_PROTOCOLO = :PROTOCOLO, AUT_DTHORA = :DTHORA, AUT_STCODIGO = :CODIGO, "
        "AUT_STDESCRICAO = :MOTIVO");
    const QString linha = QStringLiteral(" where ID_CTE = :NUMERO and ID_CTE_SERIE = :SERIE");
    switch (Tipo) {
        case TComandoEmissaoCTe::ceChave:
            // The blank-key condition keeps a second key from replacing one already recorded,
            // which may belong to a CT-e already sent.
            q->SetSQL(QStringLiteral("update TB_CTE set AUT_CHAVE = :CHAVE, AUT_XML = :XML") +
                      linha + QStringLiteral(" and ID_STATUS = 'A' and ") + kChaveEmBranco);
            break;
        case TComandoEmissaoCTe::ceAutorizacao:
            // Status 'E' is accepted too, so recording the same authorisation twice succeeds. The
            // stored key must be blank or equal to the new one; an answer for another key touches
            // no row. The cast gives the parameter a type, which Firebird can't infer inside trim.
            q->SetSQL(QStringLiteral("update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = :CHAVE, "
                                     "AUT_XML = :XML, ") +
                      protocolo + linha + QStringLiteral(" and ID_STATUS in ('A', 'E') and (") +
                      kChaveEmBranco +
                      QStringLiteral(" or trim(AUT_CHAVE) = trim(cast(:CHAVE as varchar(44))))"));
            break;
        case TComandoEmissaoCTe::ceSituacao:
            // Only an open row: an authorised or cancelled CT-e keeps its protocol whatever a
            // later answer says.
            q->SetSQL(QStringLiteral("update TB_CTE set ID_STATUS = :SITUACAO, ") + protocolo +
                      linha + QStringLiteral(" and ID_STATUS = 'A'"));
            break;
    }
    q->ParamByName(QStringLiteral("NUMERO")).SetValue(Numero);
    q->ParamByName(QStringLiteral("SERIE")).SetValue(Serie);
    // A parameter is set only where the chosen SQL contains it, so this test and the next must
    // follow the switch above. ceSituacao ignores Chave and XML, and ceChave ignores Retorno.
    if (Tipo != TComandoEmissaoCTe::ceSituacao) {
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(Chave.trimmed());
        q->ParamByName(QStringLiteral("XML")).SetValue(BytesXML(XML));
    } else {
        q->ParamByName(QStringLiteral("SITUACAO")).SetValue(SituacaoPorCodigoCTe(Retorno.Codigo));
    }
    if (Tipo != TComandoEmissaoCTe::ceChave) {
        q->ParamByName(QStringLiteral("PROTOCOLO")).SetValue(Retorno.Protocolo.trimmed());
        q->ParamByName(QStringLiteral("DTHORA")).SetValue(DataHora(Retorno.DataRecebimento));
        q->ParamByName(QStringLiteral("CODIGO")).SetValue(Retorno.Codigo);
        q->ParamByName(QStringLiteral("MOTIVO")).SetValue(Retorno.Motivo);
    }
    return q;
}

// Runs a single update in a transaction of its own, for the three short writers below.
void ExecutarComandoEmissaoCTe(TComandoEmissaoCTe Tipo, int Numero, int Serie, const QString& Chave,
                               const TRetornoEmissaoCTe& Retorno, const QString& XML) {
    GravarCTe(
        [&](Connection& c) {
            std::unique_ptr<Query> q =
                CriarComandoEmissaoCTe(c, Tipo, Numero, Serie, Chave, Retorno, XML);
            q->ExecSQL();
            // The where clause carries the state rules, so 0 rows is how a broken rule shows up.
            // Throwing here, inside the function given to GravarCTe, prevents the commit.
            if (q->RowsAffected() != 1)
                throw ERecusa(
                    Tipo == TComandoEmissaoCTe::ceChave
                        ? QStringLiteral("O CT-e deixou de estar em aberto ou já tem "
                                         "uma chave gravada. Consulte a situação antes "
                                         "de enviar.")
                        : QStringLiteral("O CT-e não foi localizado pelo número e série."));
        },
        QStringLiteral("Não foi possível confirmar a gravação. Consulte a situação do CT-e antes "
                       "de repetir a operação."));
}

// Comes before the authorisation in the normal course. The XML recorded here is what LerBloqueado
// later compares, so a re-send or a discard must present exactly the same text.
void GravarChaveCTe(int Numero, int Serie, const QString& Chave, const QString& XMLAssinado) {
    ExecutarComandoEmissaoCTe(TComandoEmissaoCTe::ceChave, Numero, Serie, Chave, {}, XMLAssinado);
}

// Replaces the stored XML with the authorised one. After this the row is 'E' and LerBloqueado
// refuses it, so it can be neither re-sent nor stripped of its key.
void GravarAutorizacaoCTe(int Numero, int Serie, const QString& Chave,
                          const TRetornoEmissaoCTe& Retorno, const QString& XMLAutorizado) {
    ExecutarComandoEmissaoCTe(TComandoEmissaoCTe::ceAutorizacao, Numero, Serie, Chave, Retorno,
                              XMLAutorizado);
}

// The key and XML go in empty because this command never binds them; those already stored stay as
// they are.
void GravarSituacaoCTe(int Numero, int Serie, const TRetornoEmissaoCTe& Retorno) {
    ExecutarComandoEmissaoCTe(TComandoEmissaoCTe::ceSituacao, Numero, Serie, {}, Retorno, {});
}

// Applies the same state and key conditions as ceAutorizacao, but stores the file's bytes
// untouched, without a trip through QString that could alter them.
void ImportarAutorizacaoCTe(int Numero, int Serie, const QString& Chave,
                            const TRetornoEmissaoCTe& Retorno, const QByteArray& Arquivo) {
    GravarCTe(
        [&](Connection& c) {
            // Values follow the first appearance of each name: :CHAVE occurs twice but is passed
            // once, and :NUMERO and :SERIE come last because they appear only in the where clause.
            const int n = c.ExecSQL(
                QStringLiteral("update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = :CHAVE, "
                               "AUT_XML = :XML, AUT_PROTOCOLO = :PROTOCOLO, AUT_DTHORA = :DTHORA, "
                               "AUT_STCODIGO = :CODIGO, AUT_STDESCRICAO = :MOTIVO where ID_CTE = "
                               ":NUMERO and ID_CTE_SERIE = :SERIE and ID_STATUS in ('A', 'E') "
                               "and (") +
                    kChaveEmBranco +
                    QStringLiteral(" or trim(AUT_CHAVE) = trim(cast(:CHAVE as varchar(44))))"),
                {Chave.trimmed(), Arquivo, Retorno.Protocolo.trimmed(),
                 DataHora(Retorno.DataRecebimento), Retorno.Codigo, Retorno.Motivo, Numero, Serie});
            if (n != 1)
                throw ERecusa(
                    QStringLiteral("O estado ou a chave do XML não corresponde ao CT-e "
                                   "selecionado. Consulte a situação."));
        },
        QStringLiteral("Não foi possível confirmar a importação. Confira a situação do CT-e antes "
                       "de tentar novamente."));
}

// Sends the CT-e again and records its authorisation while the row stays locked, so no other
// station can discard the key or change the XML during the transmission. The lock lasts as long as
// Transmitir does, and other writers of this CT-e meet it meanwhile.
void ReenviarCTeBloqueado(int Numero, int Serie, const QString& Chave, const QString& XML,
                          const TTransmissaoCTe& Transmitir) {
    // Lives outside the transaction function so that the catch can tell whether the authorisation
    // had already been obtained when something failed.
    QString protocolo;
    try {
        // A lost commit answer after the authorisation is reported below with its protocol.
        GravarCTe(
            [&](Connection& c) {
                // Must precede Transmitir: nothing may be sent for a row that is no longer open or
                // whose key or XML differs.
                LerBloqueado(c, Numero, Serie, Chave, XML);
                const TResultadoTransmissaoCTe r = Transmitir();
                // Code 100 alone is not enough; without a protocol or an XML there would be
                // nothing complete to record, so the row is left as it was.
                if (r.Retorno.Codigo != 100 || r.Retorno.Protocolo.trimmed().isEmpty() ||
                    r.XML.trimmed().isEmpty())
                    throw DbError(QStringLiteral(
                        "O reenvio não confirmou a autorização. Consulte a situação do CT-e."));
                // Set before the update is tried, so that any failure from here on, the commit
                // included, is reported with the protocol.
                protocolo = r.Retorno.Protocolo.trimmed();
                std::unique_ptr<Query> q = CriarComandoEmissaoCTe(
                    c, TComandoEmissaoCTe::ceAutorizacao, Numero, Serie, Chave, r.Retorno, r.XML);
                q->ExecSQL();
                if (q->RowsAffected() != 1)
                    throw ERecusa(kDeixouDeEstarEmAberto);
            },
            {});
    } catch (const std::exception& e) {
        // No authorisation was received, so the refusal or error goes on with its own type and
        // text.
        if (protocolo.isEmpty())
            throw;
        // From here the CT-e is authorised although its record may be missing, so whatever the
        // failure was becomes a DbError giving the protocol and key to check. The three texts go
        // in one arg call, which keeps a percent sign in the error text from being taken for a
        // placeholder.
        throw DbError(QStringLiteral("Confira o protocolo %1 e consulte a chave %2 antes de "
                                     "tentar novamente. %3")
                          .arg(protocolo, Chave.trimmed(), platform::db::ErrorText(e)));
    }
}

// Frees an open CT-e from a refused key in three steps under one lock: confirm the situation, keep
// the old key and XML as an event, then blank the fields. The row stays 'A' with a blank key, so
// it can receive a new key through GravarChaveCTe or be deleted by ExcluirCTe.
void DescartarChaveCTeBloqueado(int Numero, int Serie, const QString& Chave, const QString& XML,
                                const TConsultaSituacaoCTe& Consultar) {
    GravarCTe(
        [&](Connection& c) {
            const TLinhaBloqueadaCTe linha = LerBloqueado(c, Numero, Serie, Chave, XML);
            // Only the refusal recorded when the CT-e was sent opens the way: a mere time-out
            // leaves the code empty, and the CT-e may then still be authorised.
            if (linha.CodigoSituacao <= 0)
                throw ERecusa(QStringLiteral(
                    "Só é possível descartar a chave de um CT-e rejeitado pela SEFAZ."));
            // Asked only after the row is locked, so the answer still applies to the same key when
            // the fields are cleared.
            const TSituacaoConsultadaCTe s = Consultar();
            // The key may go only on code 217, for this very key and with no events; any other
            // answer leaves the row untouched.
            if (s.Codigo != 217 || s.Chave.trimmed() != Chave.trimmed() || s.Eventos != 0)
                throw ERecusa(QStringLiteral(
                    "A situação do CT-e mudou. Consulte novamente para atualizar a lista."));
            TDadosEventoCTe evento;
            evento.Numero = Numero;
            evento.Serie = Serie;
            evento.Tipo = QStringLiteral("CONS");
            evento.Descricao = QStringLiteral("Consulta Situação");
            evento.DataEvento = QDateTime::currentDateTime();
            evento.Status = s.Codigo;
            evento.Motivo = s.Motivo;
            // The event must hold the key and the XML, because the update below erases them from
            // TB_CTE. The XML comes from the parameter, which LerBloqueado has found equal to the
            // stored bytes.
            evento.Observacao = QStringLiteral("Chave descartada: ") + Chave.trimmed();
            evento.XML = XML;
            // The lock taken by LerBloqueado also protects the event number computed in this call.
            escrita_cte::InserirEventoCTe(c, evento);
            // Repeats the conditions checked at the start, so the statement clears only an open
            // row with this key, no protocol and a recorded code. If it matches nothing, the
            // exception comes before the commit and the event inserted above is not kept either.
            const int n = c.ExecSQL(
                QStringLiteral("update TB_CTE set AUT_CHAVE = null, AUT_XML = null, "
                               "AUT_PROTOCOLO = null, AUT_DTHORA = null, AUT_STCODIGO = null, "
                               "AUT_STDESCRICAO = null where ID_CTE = ? and ID_CTE_SERIE = ? and "
                               "ID_STATUS = 'A' and trim(AUT_CHAVE) = ? and "
                               "coalesce(trim(AUT_PROTOCOLO), '') = '' and AUT_STCODIGO > 0"),
                {Numero, Serie, Chave.trimmed()});
            if (n != 1)
                throw ERecusa(kDeixouDeEstarEmAberto);
        },
        QStringLiteral("Não foi possível confirmar o descarte da chave. Consulte a situação do "
                       "CT-e antes de repetir a operação."));
}

}  // namespace transport
