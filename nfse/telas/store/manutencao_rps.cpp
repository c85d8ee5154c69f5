/*
 * Fills the memory table of the NFS-e list from TB_RPS and keeps the state of a cancellation in
 * the same table. The full load and the refresh of one row share one query builder, so a row is
 * judged by the same filters as the list it belongs to. A cancellation first reserves the marker,
 * then the service's answer is either recorded, which also clears the marker, or used to release
 * it. The reserving and recording updates carry their own conditions and must change exactly one
 * row, which is how a repeated or impossible step is detected.
 */
#include "nfse/telas/store/manutencao_rps.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/rps/store/fechamento_conexao.h"
#include "nfse/rps/store/operacoes_rps.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QDate>
#include <QVariant>

namespace nfse {

namespace msg = mensagens_manutencao_rps;
using platform::base::TDateTime;
using platform::db::Connection;
using platform::db::MemoryTable;

namespace {

// The aliases become the field names of the memory table, and AtualizarRegistro matches on them.
// TEM_XML brings a 0 or 1 instead of the document itself, and an empty blob counts as 0 just like
// null.
const QString kLista = QStringLiteral(
    "select ID_RPS, ID_NFSE, ID_CLIENTE, DTHR_CADASTRO, DTHR_EMISSAO, DTHR_CANCELAMENTO,\r\n"
    "  VLR_LIQUIDO, NFSE_TOMADOR_NOME as CLI_RAZAOSOCIAL, NFSE_TOMADOR_CNPJCPF as CLI_CNPJCPF,\r\n"
    "  NFSE_TOMADOR_EMAIL as CLI_EMAIL,\r\n"
    "  case when XML_NFSE is not null and octet_length(XML_NFSE) > 0 then 1 else 0 end as "
    "TEM_XML\r\n"
    "from TB_RPS");

// The list query with the conditions in their order and every value bound.
void AbrirLista(platform::db::Query& q, int ANumero, int ACliente, TDateTime AInicio,
                TDateTime AFim, int ACodigo) {
    // Placeholders are positional, so a condition and its value must be added together and in the
    // same order. With ANumero 15 and ACodigo 7 the text ends in "where ID_NFSE = ? and ID_RPS =
    // ?" and the values are 15 and 7.
    QStringList condicoes;
    QVariantList valores;
    if (ANumero >= 1) {
        condicoes << QStringLiteral("ID_NFSE = ?");
        valores << ANumero;
    } else {
        // Without a start there is no period at all: the end alone is ignored.
        if (AInicio > 0) {
            // Whole days: from the start's date to the day after the end's, exclusive.
            condicoes << QStringLiteral("DTHR_CADASTRO >= ?")
                      << QStringLiteral("DTHR_CADASTRO < ?");
            valores << platform::base::TDateTimeToDateTime(AInicio).date()
                    << platform::base::TDateTimeToDateTime(AFim).date().addDays(1);
        }
        if (ACliente > 0) {
            condicoes << QStringLiteral("ID_CLIENTE = ?");
            valores << ACliente;
        }
    }
    // Applies beside the number as well as beside the other filters; CarregarLista passes 0 to
    // leave it out.
    if (ACodigo > 0) {
        condicoes << QStringLiteral("ID_RPS = ?");
        valores << ACodigo;
    }
    QString sql = kLista;
    if (!condicoes.isEmpty())
        sql += QStringLiteral("\r\nwhere ") + condicoes.join(QStringLiteral(" and "));
    q.Open(sql, valores);
}

}  // namespace

TManutencaoRPSFireDAC::TManutencaoRPSFireDAC(const QString& ADefinicaoConexao)
    : FConexao(framework::CriarConexaoFireDAC(ADefinicaoConexao)) {
    FConexao->SetAutoReconnect(false);
}

// Defined here because the header only declares Connection, and the unique_ptr needs the complete
// type to delete it.
TManutencaoRPSFireDAC::~TManutencaoRPSFireDAC() = default;

std::unique_ptr<TManutencaoRPSFireDAC> CriarManutencaoRPS(const QString& ADefinicaoConexao) {
    return std::make_unique<TManutencaoRPSFireDAC>(ADefinicaoConexao);
}

void TManutencaoRPSFireDAC::CarregarLista(MemoryTable& ALista, int ANumero, int ACliente,
                                          TDateTime AInicio, TDateTime AFim) {
    // Declared before the query, so it is destroyed after it, on an exception too.
    const TFechamentoConexao fechar(*FConexao);
    platform::db::Query q(*FConexao);
    // Opened before the table is touched: if the query fails, the old list is still there.
    AbrirLista(q, ANumero, ACliente, AInicio, AFim, 0);
    ALista.Close();
    ALista.Clear();
    ALista.CopyFrom(q);
    ALista.Open();
    q.Close();
}

void TManutencaoRPSFireDAC::AtualizarRegistro(MemoryTable& ALista, int ANumero, int ACliente,
                                              TDateTime AInicio, TDateTime AFim, int ACodigo) {
    const TFechamentoConexao fechar(*FConexao);
    platform::db::Query q(*FConexao);
    AbrirLista(q, ANumero, ACliente, AInicio, AFim, ACodigo);
    const QStringList chave{QStringLiteral("ID_RPS")};
    // No row means that the RPS is gone or no longer meets the filters; both cases take it off the
    // list, and a row that was not there is simply ignored.
    if (q.Eof()) {
        q.Close();
        if (ALista.Locate(chave, {ACodigo}))
            ALista.Delete();
        return;
    }
    // Locate also moves the cursor, so Edit and Delete act on the row it found.
    if (ALista.Locate(chave, {ACodigo}))
        ALista.Edit();
    else
        ALista.Append();
    try {
        for (int i = 0; i < ALista.FieldCount(); ++i) {
            platform::db::MemoryField& campo = ALista.FieldDefRef(i);
            // Fields are paired by name, so a field that only the memory table has keeps its
            // value.
            const platform::db::Field* origem = q.FindField(campo.name);
            if (!origem)
                continue;
            // The flag is lifted for this one write and then put back, so a column closed to
            // editing still receives the database value.
            const bool somenteLeitura = campo.readOnly;
            campo.readOnly = false;
            ALista.SetValue(campo.name, origem->Value());
            ALista.FieldDefRef(i).readOnly = somenteLeitura;
        }
        ALista.Post();
    } catch (...) {
        // Ends the edit or append before the error goes on, so the table is not left with an open
        // row.
        ALista.Cancel();
        throw;
    }
    q.Close();
}

// Runs one conditional update in its own transaction. The caller puts the required state of the
// row into the where clause; check and write are then one statement, with no gap between reading
// the state and changing it.
void TManutencaoRPSFireDAC::Escrever(const QString& ASql, const QVariantList& AValores) {
    const TFechamentoConexao fechar(*FConexao);
    platform::db::WriteTransaction transacao(*FConexao);
    transacao.Start();
    // Zero rows means that the RPS does not exist or is not in the state asked for, and both give
    // the same message.
    if (FConexao->ExecSQL(ASql, AValores) != 1) {
        transacao.Rollback();
        throw platform::base::ERecusa(msg::kConfiraCancelamento);
    }
    transacao.Commit();
}

void TManutencaoRPSFireDAC::GravarCancelamento(int ACodigo,
                                               const TResultadoCancelamentoNFSe& ACancelamento) {
    // The arguments are checked before the connection is used.
    if (ACodigo < 1)
        throw framework::EArgumentOutOfRangeException(msg::kCancelamentoInvalido);
    if (!ACancelamento.Sucesso)
        throw framework::EInvalidOpException(msg::kCancelamentoNaoConfirmado);
    // A service answer without a date is stored as null, not as the zero date.
    const QVariant dataHora =
        ACancelamento.Data > 0 ? QVariant(platform::base::TDateTimeToDateTime(ACancelamento.Data))
                               : QVariant();
    // The event goes as its UTF-8 bytes into the UTF8 column, whatever the connection's
    // character set.
    Escrever(QStringLiteral(
                 "update TB_RPS set XML_CANC_DATAHORA = ?, XML_CANC = cast(? as blob sub_type "
                 "text character set UTF8), XML_CANC_PROTOCOLO = ?, DTHR_CANCELAMENTO = "
                 "CURRENT_TIMESTAMP, NFSE_CANC_PENDENTE = null\r\n"
                 "where ID_RPS = ? and ID_NFSE is not null and DTHR_CANCELAMENTO is null"),
             {dataHora, ACancelamento.XMLRetorno.toUtf8(), ACancelamento.Protocolo, ACodigo});
}

void TManutencaoRPSFireDAC::ReservarCancelamento(int ACodigo) {
    if (ACodigo < 1)
        throw framework::EArgumentOutOfRangeException(msg::kCancelamentoInvalido);
    // The last condition makes the marker exclusive: a second reservation matches no row, and
    // Escrever raises.
    Escrever(QStringLiteral("update TB_RPS set NFSE_CANC_PENDENTE = CURRENT_TIMESTAMP\r\n"
                            "where ID_RPS = ? and ID_NFSE is not null and DTHR_CANCELAMENTO is "
                            "null and NFSE_CANC_PENDENTE is null"),
             {ACodigo});
}

// A null marker is returned as 0, so callers test for a value above zero.
TDateTime TManutencaoRPSFireDAC::CancelamentoPendente(int ACodigo) {
    const TFechamentoConexao fechar(*FConexao);
    const QVariant v = FConexao->ExecScalar(
        QStringLiteral("select NFSE_CANC_PENDENTE from TB_RPS where ID_RPS = ?"), {ACodigo});
    return v.isNull() ? TDateTime(0) : platform::base::DateTimeToTDateTime(v.toDateTime());
}

// Does not go through Escrever because the number of rows does not matter here: clearing a marker
// that is already null is no error.
void TManutencaoRPSFireDAC::LiberarCancelamento(int ACodigo) {
    const TFechamentoConexao fechar(*FConexao);
    platform::db::WriteTransaction transacao(*FConexao);
    transacao.Start();
    FConexao->ExecSQL(
        QStringLiteral("update TB_RPS set NFSE_CANC_PENDENTE = null where ID_RPS = ?"), {ACodigo});
    transacao.Commit();
}

TDesfechoCancelamentoPendente TManutencaoRPSFireDAC::ResolverCancelamentoPendente(
    int ACodigo, const TResultadoCancelamentoNFSe& AConsulta) {
    // Recording clears the marker in the same update, so no separate release is needed.
    if (AConsulta.Sucesso) {
        GravarCancelamento(ACodigo, AConsulta);
        return TDesfechoCancelamentoPendente::Gravado;
    }
    // Without a clear "not registered" the service may still hold the cancellation, so the marker
    // stays and blocks a new request. An answer with no error text gets the general message.
    if (!AConsulta.NaoRegistrado)
        throw platform::base::ERecusa(AConsulta.Erros.isEmpty() ? msg::kCancelamentoNaoConfirmado
                                                                : AConsulta.Erros);
    LiberarCancelamento(ACodigo);
    return TDesfechoCancelamentoPendente::Liberado;
}

QString TManutencaoRPSFireDAC::ObterXML(int ACodigo, const QString& AArquivo) {
    return LerXMLNFSe(*FConexao, ACodigo, AArquivo);
}

TResultadoGravacaoRPS TManutencaoRPSFireDAC::Clonar(int ACodigo, int AUsuario) {
    return ClonarRPSNFSe(*FConexao, ACodigo, AUsuario);
}

TResultadoGravacaoRPS TManutencaoRPSFireDAC::Excluir(int ACodigo) {
    return ExcluirRPSNFSe(*FConexao, ACodigo);
}

}  // namespace nfse
