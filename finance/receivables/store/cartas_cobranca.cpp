/*
 * Stores, lists, reads back and cancels collection letters in TB_COBRANCA, and loads the company,
 * customer and overdue-title data that goes into one. A new letter passes the checks of
 * GravarCartaCobranca before Inserir opens a connection. The insert and the cancellation each run
 * on their own connection and transaction, and both separate a commit whose result is unknown from
 * a plain failure, which is rolled back and rethrown. The CANC column ties the parts together: it
 * is written as 0, turned to 1 once by the cancellation, and used as a filter by the list.
 */
#include "finance/receivables/store/cartas_cobranca.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/linha_titulo_receber.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"

namespace finance {

using platform::db::DbError;
using platform::db::Query;

// The connection definition is resolved once here, so every Inserir on this object uses the same
// one.
TGravacaoCartaFireDAC::TGravacaoCartaFireDAC(const QString& Definicao)
    : FDefinicao(framework::DefinicaoOuPadrao(Definicao)) {}

// The commit is a virtual step of its own so that a derived class can act just before it. Inserir
// calls it inside its try block, so an exception from an override is classified like one from the
// commit itself.
void TGravacaoCartaFireDAC::Confirmar(platform::db::WriteTransaction& Transacao) {
    Transacao.Commit();
}

qint64 TGravacaoCartaFireDAC::Inserir(int Cliente, int Usuario, const QByteArray& Pdf,
                                      const QDateTime& Emissao, int Modelo) {
    auto conexao = framework::CriarConexaoTransacional(FDefinicao);
    // Declared outside the try because the catch needs it to classify the error and roll back, and
    // after the connection so that it is destroyed first.
    platform::db::WriteTransaction transacao(*conexao);
    qint64 codigo = 0;
    try {
        transacao.Start();
        Query q(*conexao);
        // The returning clause makes the insert answer a row, which is why it is run with Open and
        // not ExecSQL. CANC starts at 0, the value CancelarCartaCobranca requires before it will
        // cancel.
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
        // Without a returned row there is no code to give the caller. The exception is thrown
        // inside the try, so it goes through the same handling as a database error.
        if (q.Eof())
            throw DbError(QString::fromUtf8("A carta não foi gravada."));
        codigo = q.FieldByName(QStringLiteral("ID_COBRANCA")).AsLargeInt();
        q.Close();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // This is asked before any rollback. When the commit's result is unknown the letter may
        // already be stored, and a caller that simply retried could store it twice, so a separate
        // exception type is raised and the rollback is skipped.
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

// The checks run in a fixed order and the first failure decides the message. All of them come
// before Inserir, so a refused letter opens no connection. Emissao is passed on unchecked.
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
    // The range matches the CASE labels of the list queries, which name types 1 to 3 only; any
    // other value would be listed with a null CARTA_TIPO.
    if (Modelo < 1 || Modelo > 3)
        throw framework::EArgumentException(QString::fromUtf8("Tipo de carta inválido."));
    return Gravacao.Inserir(Cliente, Usuario, Pdf, Emissao, Modelo);
}

void ConsultarCartasCobranca(platform::db::MemoryTable& Destino, int Cliente, int Situacao,
                             const QDate& Inicio, const QDate& Fim) {
    // The condition 1 = 1 lets each filter below append its own "and". TBUSUARIO is joined twice,
    // for the user who issued the letter and the one who cancelled it. Both are left joins,
    // because an active letter has no cancelling user and would otherwise drop out of the list.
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
    // A single valid date applies no period at all. For 1 to 31 March the bounds are 1 March 00:00
    // and 1 April 00:00, so a letter issued on 31 March at 23:59:30 is included.
    if (Inicio.isValid() && Fim.isValid()) {
        // The whole end day: up to the next midnight, exclusive.
        sql += QStringLiteral(" and C.DT_CADASTRO >= :INICIO and C.DT_CADASTRO < :FIM");
        p.insert(QStringLiteral("INICIO"), QDateTime(Inicio, QTime(0, 0)));
        p.insert(QStringLiteral("FIM"), QDateTime(Fim.addDays(1), QTime(0, 0)));
    }
    // Any value other than 0 or 1 leaves the filter out and lists both situations.
    if (Situacao == 0 || Situacao == 1) {
        sql += QStringLiteral(" and C.CANC = :SITUACAO");
        p.insert(QStringLiteral("SITUACAO"), Situacao);
    }
    sql += QStringLiteral(" order by C.ID_COBRANCA");
    CarregarConsultaEmTabela(Destino, sql, p);
}

// The query does not look at CANC, so a cancelled letter still gives its PDF. An unknown code, a
// null column and an empty one all end in the same error, so the caller never receives an empty
// array.
QByteArray ExtrairPDFCarta(qint64 Carta, const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    q.SetSQL(QStringLiteral("select CARTA from TB_COBRANCA where ID_COBRANCA = :CODIGO"));
    q.ParamByName("CODIGO").SetValue(Carta);
    q.Open();
    QByteArray pdf;
    // Eof is tested first so that the field is read only when there is a row.
    const bool existe = !q.Eof() && !q.FieldByName(QStringLiteral("CARTA")).IsNull();
    if (existe)
        pdf = q.FieldByName(QStringLiteral("CARTA")).AsBytes();
    q.Close();
    if (!existe || pdf.isEmpty())
        throw DbError(QString::fromUtf8("O PDF da carta selecionada não está disponível."));
    return pdf;
}

TEmpresaCarta ConsultarEmpresaCarta(const QString& Definicao) {
    TEmpresaCarta e;
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    q.SetSQL(QStringLiteral(
        "select EMP_RAZAOSOCIAL, EMP_ENDERECO, EMP_NUMERO, EMP_COMPLEMENTO, EMP_BAIRRO, "
        "EMP_CIDADE, EMP_UF, EMP_CEP, EMP_FONE from TBEMPRESA where EMP_IDEMPRESA = 1"));
    q.Open();
    if (!q.Eof()) {
        // Fields are read by position and fill TEmpresaCarta in declaration order, so the select
        // list and the struct's members must stay in step. The two empty values at the end are the
        // formatted postal code and phone, set below.
        const auto t = [&q](int i) { return VariantParaTexto(q.Fields(i).Value()); };
        e = {t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), {}, {}};
    }
    q.Close();
    // Runs even when no company row was found. The postal code is reduced to its digits before
    // formatting, while the phone is formatted as stored, and a blank one stays empty.
    e.CEPFormatado = platform::fxutil::FormatarCEP(framework::ExtrairDigitos(e.CEP));
    e.FoneFormatado = e.Fone.trimmed().isEmpty() ? QString() : framework::FormatarTelefone(e.Fone);
    return e;
}

// The join yields one row per open title, and grouping by all twelve columns folds them into one
// per customer: three open titles still give one line. A column added to the select needs its
// position in the GROUP BY too.
void CarregarClientesCarta(platform::db::MemoryTable& Destino) {
    CarregarConsultaEmTabela(
        Destino,
        QStringLiteral(
            "SELECT TBCLIENTE.CLI_IDCLIENTE, TBCLIENTE.CLI_RAZAOSOCIAL, TBCLIENTE.CLI_SITUACAO, "
            "TBCLIENTE.CLI_CNPJCPF, TBCLIENTE.CLI_ENDERECO, TBCLIENTE.CLI_ENDNUMERO, "
            "TBCLIENTE.CLI_ENDCOMPLEMENTO, TBCLIENTE.CLI_ENDBAIRRO, TBCLIENTE.CLI_OBSERVACAO, "
            "TBCLIENTE.CLI_ENDCIDADE, TBCLIENTE.CLI_ENDUF, TBCLIENTE.CLI_ENDCEP FROM TBCONTAR "
            "INNER JOIN TBCLIENTE ON TBCONTAR.REC_IDCLIENTE = TBCLIENTE.CLI_IDCLIENTE WHERE 1=1 "
            "AND TBCONTAR.REC_SITUACAO = 'A' GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12 ORDER BY 2"));
}

void CarregarVencidosCarta(platform::db::MemoryTable& Destino, int Cliente, bool ComJuros,
                           const QString& Definicao) {
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    Query q(*conexao);
    // The comparison is strict, so a title due today is not yet overdue.
    q.Open(QStringLiteral("select * from SP_CLIENTE_CONTARECEBER(:CLI_IDCLIENTE) where REC_TIPO "
                          "= 'TIT' and REC_DTVENCIMENTO < :HOJE order by REC_DTVENCIMENTO, "
                          "REC_IDRECEBER"),
           {Cliente, HojeTitulos()});
    Destino.Close();
    Destino.Clear();
    // The table takes its columns from the query result, so its layout follows whatever the
    // procedure returns. The calculated columns are added after these, before the table is opened.
    for (int i = 0; i < q.FieldCount(); ++i) {
        platform::db::MemoryField f;
        f.name = q.Fields(i).Name();
        f.type = q.Fields(i).Type();
        Destino.AddField(f);
    }
    for (const char* campo : {"calc_VlrDescontos", "calc_VlrJuros", "calc_VlrTotal"}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(campo);
        f.type = platform::db::FieldType::Numeric;
        f.displayFormat = QStringLiteral(",#0.00");
        Destino.AddField(f);
    }
    platform::db::MemoryField dias;
    dias.name = QStringLiteral("calcDIAS");
    dias.type = platform::db::FieldType::Integer;
    Destino.AddField(dias);
    Destino.Open();
    for (; !q.Eof(); q.Next()) {
        QVariantList valores;
        for (int i = 0; i < q.FieldCount(); ++i)
            valores << q.Fields(i).Value();
        // One empty value for each of the four calculated columns, keeping the row as wide as the
        // table. Adding a calculated column above means adding a value here.
        valores << QVariant() << QVariant() << QVariant() << QVariant();
        Destino.Append(valores);
    }
    q.Close();
    // Read once before the loop, so every row counts its days from the same date.
    const QDate hoje = HojeTitulos();
    for (bool mais = Destino.First(); mais && !Destino.Eof(); mais = Destino.Next()) {
        CalcularCamposTituloReceber(Destino);
        // Done after the calculation so that its total is the one replaced. Only calc_VlrTotal is
        // replaced here; the interest and discount columns are left as they are.
        if (!ComJuros)
            Destino.SetValue(QStringLiteral("calc_VlrTotal"),
                             Destino.Value(QStringLiteral("REC_VALOR")));
        const QDate vencimento =
            VariantParaData(Destino.Value(QStringLiteral("REC_DTVENCIMENTO"))).date();
        // A title due on 1 April gives 10 on 11 April. A due date that can't be read as a date
        // gives 0.
        Destino.SetValue(QStringLiteral("calcDIAS"),
                         vencimento.isValid() ? int(vencimento.daysTo(hoje)) : 0);
    }
    // The loop leaves the cursor at the end, so it goes back to the first title for the caller.
    Destino.First();
}

// Active and cancelled letters both appear. The left join keeps a letter whose user is no longer
// found, with an empty USU_APELIDO.
void CarregarHistoricoCartas(platform::db::MemoryTable& Destino, int Cliente) {
    CarregarConsultaEmTabela(
        Destino,
        QStringLiteral(
            "SELECT CASE TB_COBRANCA.TIPO_CARTA WHEN 1 THEN 'CARTA 1' WHEN 2 THEN 'CARTA 2' WHEN "
            "3 THEN 'CARTA 3' END AS CARTA_TIPO, TB_COBRANCA.DT_CADASTRO, TBUSUARIO.USU_APELIDO, "
            "TB_COBRANCA.ID_COBRANCA, CASE TB_COBRANCA.CANC WHEN 0 THEN 'Ativa' WHEN 1 THEN "
            "'Cancelada' END AS SITUACAO FROM TB_COBRANCA LEFT JOIN TBUSUARIO ON "
            "TB_COBRANCA.ID_USUARIO = TBUSUARIO.USU_IDUSUARIO WHERE 1=1 AND "
            "TB_COBRANCA.ID_CLIENTE = :CLI_IDCLIENTE ORDER BY TB_COBRANCA.ID_COBRANCA"),
        {{QStringLiteral("CLI_IDCLIENTE"), Cliente}});
}

void CancelarCartaCobranca(int Usuario, qint64 Carta, const QString& Definicao) {
    auto conexao = framework::CriarConexaoTransacional(framework::DefinicaoOuPadrao(Definicao));
    platform::db::WriteTransaction transacao(*conexao);
    try {
        transacao.Start();
        Query q(*conexao);
        // Testing CANC = 0 inside the update makes the check and the change one step. If two users
        // cancel the same letter, the second update matches no row and the first user's time and
        // name stay.
        q.SetSQL(QStringLiteral(
            "update TB_COBRANCA set CANC = 1, CANC_DTHR = current_timestamp, CANC_USUARIO = "
            ":USUARIO where ID_COBRANCA = :CARTA and CANC = 0"));
        q.ParamByName("USUARIO").SetValue(Usuario);
        q.ParamByName("CARTA").SetValue(Carta);
        q.ExecSQL();
        // Zero rows means the letter was already cancelled or the code does not exist; both give
        // the same message, and the exception leads to the rollback below.
        if (q.RowsAffected() != 1)
            throw DbError(QString::fromUtf8(
                "A carta selecionada não está ativa. Atualize a lista e confira a situação."));
        transacao.Commit();
    } catch (const std::exception& e) {
        // Here the unknown result is a DbError, the same type as the refusal above, so only the
        // text tells them apart.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate)
            throw DbError(QString::fromUtf8("Não foi possível confirmar o cancelamento. Atualize "
                                            "a lista e confira a situação antes de repetir. %1")
                              .arg(platform::db::ErrorText(e)));
        transacao.Rollback();
        throw;
    }
}

}  // namespace finance
