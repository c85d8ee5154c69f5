#include "finance/receivables/store/cartas_cobranca.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

namespace finance {

using platform::db::DbError;
using platform::db::Query;

namespace {

QString DefinicaoOuPadrao(const QString& Definicao) {
    return Definicao.isEmpty() ? framework::kDefinicaoConexao : Definicao;
}

}  // namespace

TGravacaoCartaFireDAC::TGravacaoCartaFireDAC(const QString& Definicao)
    : FDefinicao(DefinicaoOuPadrao(Definicao)) {}

void TGravacaoCartaFireDAC::Confirmar(platform::db::WriteTransaction& Transacao) {
    Transacao.Commit();
}

qint64 TGravacaoCartaFireDAC::Inserir(int Cliente, int Usuario, const QByteArray& Pdf,
                                      const QDateTime& Emissao, int Modelo) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    platform::db::WriteTransaction transacao(*conexao);
    qint64 codigo = 0;
    try {
        transacao.Start();
        Query q(*conexao);
        q.SetSQL(QStringLiteral(
            "insert into TB_COBRANCA (DT_CADASTRO, ID_CLIENTE, ID_USUARIO, TIPO_CARTA, "
            "OBSERVACAO, CARTA, CANC) values (:EMISSAO, :CLIENTE, :USUARIO, :TIPO, '', :PDF, 0) "
            "returning ID_COBRANCA"));
        q.ParamByName("EMISSAO").SetValue(Emissao);
        q.ParamByName("CLIENTE").SetValue(Cliente);
        q.ParamByName("USUARIO").SetValue(Usuario);
        q.ParamByName("TIPO").SetValue(Modelo);
        q.ParamByName("PDF").SetValue(Pdf);
        q.Open();
        if (q.Eof())
            throw DbError(QString::fromUtf8("A carta não foi gravada."));
        codigo = q.FieldByName(QStringLiteral("ID_COBRANCA")).AsLargeInt();
        q.Close();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            throw EGravacaoCartaIndeterminada(
                QString::fromUtf8("Não foi possível confirmar a gravação da carta. Confira o "
                                  "histórico antes de gerar outra via. %1")
                    .arg(platform::db::ErrorText(e)));
        transacao.Rollback();
        throw;
    }
    return codigo;
}

qint64 GravarCartaCobranca(TGravacaoCartaFireDAC& Gravacao, int Cliente, int Usuario,
                           const QByteArray& Pdf, const QDateTime& Emissao, int Modelo) {
    if (Cliente <= 0)
        throw framework::EArgumentException(QString::fromUtf8("Selecione o cliente da carta."));
    if (Usuario <= 0)
        throw framework::EArgumentException(
            QString::fromUtf8("O usuário da geração da carta não foi identificado."));
    if (Pdf.isEmpty())
        throw framework::EArgumentException(
            QString::fromUtf8("A geração da carta não produziu um PDF."));
    if (Modelo < 1 || Modelo > 3)
        throw framework::EArgumentException(QString::fromUtf8("Tipo de carta inválido."));
    return Gravacao.Inserir(Cliente, Usuario, Pdf, Emissao, Modelo);
}

void ConsultarCartasCobranca(platform::db::MemoryTable& Destino, int Cliente, int Situacao,
                             const QDate& Inicio, const QDate& Fim) {
    QString sql = QStringLiteral(
        "select C.ID_COBRANCA, C.ID_CLIENTE, C.DT_CADASTRO, P.CLI_RAZAOSOCIAL, case "
        "C.TIPO_CARTA when 1 then 'CARTA 1' when 2 then 'CARTA 2' when 3 then 'CARTA 3' end "
        "CARTA_TIPO, case C.CANC when 0 then 'Ativa' when 1 then 'Cancelada' end SITUACAO, "
        "U.USU_APELIDO USUARIO_CADASTRO, C.CANC_DTHR, X.USU_APELIDO USUARIO_CANC from "
        "TB_COBRANCA C join TBCLIENTE P on P.CLI_IDCLIENTE = C.ID_CLIENTE left join TBUSUARIO U "
        "on U.USU_IDUSUARIO = C.ID_USUARIO left join TBUSUARIO X on X.USU_IDUSUARIO = "
        "C.CANC_USUARIO where 1 = 1");
    QVariantMap p;
    if (Cliente > 0) {
        sql += QStringLiteral(" and C.ID_CLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), Cliente);
    }
    if (Inicio.isValid() && Fim.isValid()) {
        // The whole end day: up to the next midnight, exclusive.
        sql += QStringLiteral(" and C.DT_CADASTRO >= :INICIO and C.DT_CADASTRO < :FIM");
        p.insert(QStringLiteral("INICIO"), QDateTime(Inicio, QTime(0, 0)));
        p.insert(QStringLiteral("FIM"), QDateTime(Fim.addDays(1), QTime(0, 0)));
    }
    if (Situacao == 0 || Situacao == 1) {
        sql += QStringLiteral(" and C.CANC = :SITUACAO");
        p.insert(QStringLiteral("SITUACAO"), Situacao);
    }
    sql += QStringLiteral(" order by C.ID_COBRANCA");
    CarregarConsultaEmTabela(Destino, sql, p);
}

QByteArray ExtrairPDFCarta(qint64 Carta, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    q.SetSQL(QStringLiteral("select CARTA from TB_COBRANCA where ID_COBRANCA = :CODIGO"));
    q.ParamByName("CODIGO").SetValue(Carta);
    q.Open();
    QByteArray pdf;
    const bool existe = !q.Eof() && !q.FieldByName(QStringLiteral("CARTA")).IsNull();
    if (existe)
        pdf = q.FieldByName(QStringLiteral("CARTA")).AsBytes();
    q.Close();
    if (!existe || pdf.isEmpty())
        throw DbError(QString::fromUtf8("O PDF da carta selecionada não está disponível."));
    return pdf;
}

void CancelarCartaCobranca(int Usuario, qint64 Carta, const QString& Definicao) {
    auto conexao = framework::CriarConexaoTransacional(DefinicaoOuPadrao(Definicao));
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        Query q(*conexao);
        q.SetSQL(QStringLiteral(
            "update TB_COBRANCA set CANC = 1, CANC_DTHR = current_timestamp, CANC_USUARIO = "
            ":USUARIO where ID_COBRANCA = :CARTA and CANC = 0"));
        q.ParamByName("USUARIO").SetValue(Usuario);
        q.ParamByName("CARTA").SetValue(Carta);
        q.ExecSQL();
        if (q.RowsAffected() != 1)
            throw DbError(QString::fromUtf8(
                "A carta selecionada não está ativa. Atualize a lista e confira a situação."));
        transacao.Commit();
    } catch (const std::exception& e) {
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            throw DbError(QString::fromUtf8("Não foi possível confirmar o cancelamento. Atualize "
                                            "a lista e confira a situação antes de repetir. %1")
                              .arg(platform::db::ErrorText(e)));
        transacao.Rollback();
        throw;
    }
}

}  // namespace finance
