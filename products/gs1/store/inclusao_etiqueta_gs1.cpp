/*
 * Writes GS1 labels to TB_GS1_LOTES and reads their print data from two stored procedures. Insert,
 * change and delete all pass through Executar, which opens the connection, starts a transaction,
 * does the work, checks the row the database returns, commits and closes. A failed check is thrown
 * as DbError and ends in the same handler as a database error, which turns it into a result and a
 * message. Reading print data is separate: it uses a connection of its own and lets its exceptions
 * reach the caller.
 */
#include "products/gs1/store/inclusao_etiqueta_gs1.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QVariant>

namespace products {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;
using platform::db::WriteTransaction;
using namespace mensagens_gs1;

namespace {

// The order must match ValoresDados, because the insert pairs these columns with its values by
// position. The same list serves the select and the returning clauses, so MesmaEtiqueta finds its
// columns in each of them.
const QString kColunasDados = QStringLiteral(
    "ID_PRODUTO, DTCADASTRO, DTFABRICACAO, DTVALIDADE, TARA_CAIXA, TARA_EMB, PESO_BRUTO, "
    "PESO_LIQUIDO, LOTE, QT_UND_EMBALAGEM");

// A missing date is sent as a null that still carries the date type, not as an untyped null.
QVariant Data(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The row as label data, compared with what was expected (a null date is no date).
bool MesmaEtiqueta(const Query& q, const TDadosInclusaoEtiquetaGS1& d, int Lote) {
    // Null turns into a default QDate, which equals the default date of the label data, so two
    // missing dates compare as equal.
    const auto data = [&](const char* campo) {
        const auto& f = q.FieldByName(QLatin1String(campo));
        return f.IsNull() ? QDate() : f.AsDate();
    };
    // The batch comes as its own argument because the stored one differs from d.Lote when an
    // insert replaced batch 0 by the label number.
    return q.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger() == d.Produto &&
           data("DTCADASTRO") == d.Cadastro && data("DTFABRICACAO") == d.Fabricacao &&
           data("DTVALIDADE") == d.Validade &&
           q.FieldByName(QStringLiteral("TARA_CAIXA")).AsCurrency() == d.TaraCaixa &&
           q.FieldByName(QStringLiteral("TARA_EMB")).AsCurrency() == d.TaraEmbalagem &&
           q.FieldByName(QStringLiteral("PESO_BRUTO")).AsCurrency() == d.PesoBruto &&
           q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsCurrency() == d.PesoLiquido &&
           q.FieldByName(QStringLiteral("LOTE")).AsInteger() == Lote &&
           q.FieldByName(QStringLiteral("QT_UND_EMBALAGEM")).AsInteger() == d.QuantidadeEmbalagem;
}

bool MesmaChave(const Query& q, const TChaveEtiquetaGS1& Chave) {
    const auto& extensao = q.FieldByName(QStringLiteral("EXTENSAO"));
    // No row or a null extension is a mismatch. The null test keeps a missing value apart from
    // extension 0, which is a real one: the first key is (0, 1).
    return !q.Eof() && !extensao.IsNull() && extensao.AsInteger() == Chave.Extensao &&
           q.FieldByName(QStringLiteral("SERIAL_CAIXA")).AsInteger() == Chave.SerialCaixa;
}

QVariantList ValoresDados(const TDadosInclusaoEtiquetaGS1& d, int Lote) {
    // Ten values in the order of kColunasDados and of the set list in the update; a new column has
    // to be added in all of these places, in the same position.
    return {d.Produto,
            Data(d.Cadastro),
            Data(d.Fabricacao),
            Data(d.Validade),
            QVariant::fromValue(d.TaraCaixa),
            QVariant::fromValue(d.TaraEmbalagem),
            QVariant::fromValue(d.PesoBruto),
            QVariant::fromValue(d.PesoLiquido),
            Lote,
            d.QuantidadeEmbalagem};
}

}  // namespace

TInclusaoEtiquetaGS1FireDAC::TInclusaoEtiquetaGS1FireDAC(Connection& Conexao) : FConexao(Conexao) {}

TSituacaoInclusaoEtiquetaGS1 TInclusaoEtiquetaGS1FireDAC::Incluir(
    const TDadosInclusaoEtiquetaGS1& Dados, TChaveEtiquetaGS1& Chave, QString& Mensagem) {
    // There is no original to compare with, and Chave is written by Executar, so the caller gets
    // the new key through it.
    return Executar(Operacao::Incluir, Chave, nullptr, &Dados, Mensagem);
}

TSituacaoInclusaoEtiquetaGS1 TInclusaoEtiquetaGS1FireDAC::Alterar(
    const TChaveEtiquetaGS1& Chave, const TDadosInclusaoEtiquetaGS1& Original,
    const TDadosInclusaoEtiquetaGS1& Dados, QString& Mensagem) {
    // Executar takes the key by reference because an insert assigns it; the copy keeps the
    // caller's key constant.
    TChaveEtiquetaGS1 chave = Chave;
    return Executar(Operacao::Alterar, chave, &Original, &Dados, Mensagem);
}

TSituacaoInclusaoEtiquetaGS1 TInclusaoEtiquetaGS1FireDAC::Excluir(
    const TChaveEtiquetaGS1& Chave, const TDadosInclusaoEtiquetaGS1& Original, QString& Mensagem) {
    TChaveEtiquetaGS1 chave = Chave;
    // Executar does not dereference the null data on a delete: the batch falls back to 0 and the
    // comparison of written values is in the other branch.
    return Executar(Operacao::Excluir, chave, &Original, nullptr, Mensagem);
}

TSituacaoInclusaoEtiquetaGS1 TInclusaoEtiquetaGS1FireDAC::Executar(
    Operacao Op, TChaveEtiquetaGS1& Chave, const TDadosInclusaoEtiquetaGS1* Original,
    const TDadosInclusaoEtiquetaGS1* Dados, QString& Mensagem) {
    Mensagem.clear();
    auto resultado = TSituacaoInclusaoEtiquetaGS1::ieRejeitada;
    // Leaves before anything is opened or closed, so a transaction already running on this
    // connection is neither joined nor ended here.
    if (FConexao.InTransaction()) {
        Mensagem = kConexaoComTransacao;
        return resultado;
    }
    // Declared outside the try because the handler needs it to ask whether the commit was
    // requested and to roll back.
    WriteTransaction tx(FConexao, {QStringLiteral("TB_GS1_LOTES")});
    try {
        FConexao.Open();
        tx.Start();
        Query q(FConexao);
        if (Op != Operacao::Incluir) {
            // Read inside the transaction that makes the change, so the comparison and the write
            // belong to one unit of work.
            q.Open(QStringLiteral("select ") + kColunasDados +
                       QStringLiteral(" from TB_GS1_LOTES where EXTENSAO = :EXTENSAO and "
                                      "SERIAL_CAIXA = :SERIAL"),
                   {Chave.Extensao, Chave.SerialCaixa});
            // Every data column has to equal what the caller last saw. A label removed meanwhile
            // and one edited meanwhile both end here with the same message, and nothing is
            // overwritten.
            if (q.Eof() || !MesmaEtiqueta(q, *Original, Original->Lote))
                throw DbError(kAlteradaOuRemovida);
            q.Close();
        }
        int lote = Dados ? Dados->Lote : 0;
        if (Op == Operacao::Excluir) {
            q.Open(QStringLiteral("delete from TB_GS1_LOTES where EXTENSAO = :EXTENSAO and "
                                  "SERIAL_CAIXA = :SERIAL returning EXTENSAO, SERIAL_CAIXA"),
                   {Chave.Extensao, Chave.SerialCaixa});
            // The returning clause gives back the key of the deleted row, which proves that the
            // row existed and was the one asked for.
            if (!MesmaChave(q, Chave))
                throw DbError(kChaveDiverge);
        } else {
            if (Op == Operacao::Alterar) {
                QVariantList valores = ValoresDados(*Dados, lote);
                // The key goes last here because the where clause follows the set list; the insert
                // puts it first.
                valores << Chave.Extensao << Chave.SerialCaixa;
                q.Open(QStringLiteral(
                           "update TB_GS1_LOTES set ID_PRODUTO = :PRODUTO, DTCADASTRO = "
                           ":CADASTRO, DTFABRICACAO = :FABRICACAO, DTVALIDADE = :VALIDADE, "
                           "TARA_CAIXA = :TARA_CAIXA, TARA_EMB = :TARA_EMBALAGEM, PESO_BRUTO = "
                           ":PESO_BRUTO, PESO_LIQUIDO = :PESO_LIQUIDO, LOTE = :LOTE, "
                           "QT_UND_EMBALAGEM = :QUANTIDADE where EXTENSAO = :EXTENSAO and "
                           "SERIAL_CAIXA = :SERIAL returning EXTENSAO, SERIAL_CAIXA, ") +
                           kColunasDados,
                       valores);
            } else {
                // The highest extension is taken first, then the highest serial within it, so (1,
                // 1) ranks above (0, 9999999).
                q.Open(
                    QStringLiteral("select first 1 EXTENSAO, SERIAL_CAIXA from TB_GS1_LOTES "
                                   "order by EXTENSAO desc, SERIAL_CAIXA desc"));
                // Stays (0, 0) on an empty table, which makes (0, 1) the first key.
                TChaveEtiquetaGS1 ultima;
                if (!q.Eof())
                    ultima = {q.FieldByName(QStringLiteral("EXTENSAO")).AsInteger(),
                              q.FieldByName(QStringLiteral("SERIAL_CAIXA")).AsInteger()};
                q.Close();
                // The caller's key is set before the insert runs, so it holds a value even when
                // the write fails; only ieGravada says that a label with this key was stored.
                Chave = ProximaChaveEtiquetaGS1(ultima);
                // Batch 0 asks for an automatic batch: key (2, 345) is stored with batch 200345.
                if (lote == 0)
                    lote = static_cast<int>(NumeroEtiquetaGS1(Chave));
                QVariantList valores{Chave.Extensao, Chave.SerialCaixa};
                valores << ValoresDados(*Dados, lote);
                // A new label is inserted as not printed, and IMPRESSO is returned as well so that
                // the value can be checked below.
                q.Open(QStringLiteral("insert into TB_GS1_LOTES (EXTENSAO, SERIAL_CAIXA, ") +
                           kColunasDados +
                           QStringLiteral(
                               ", IMPRESSO) values (:EXTENSAO, :SERIAL, :PRODUTO, :CADASTRO, "
                               ":FABRICACAO, :VALIDADE, :TARA_CAIXA, :TARA_EMBALAGEM, "
                               ":PESO_BRUTO, :PESO_LIQUIDO, :LOTE, :QUANTIDADE, 'N') returning "
                               "EXTENSAO, SERIAL_CAIXA, ") +
                           kColunasDados + QStringLiteral(", IMPRESSO"),
                       valores);
            }
            if (!MesmaChave(q, Chave))
                throw DbError(kChaveDiverge);
            // Compares with the batch actually sent, not Dados->Lote, which may still be 0. A
            // value changed on its way into the table, for example by a trigger, is caught here
            // and the write is undone.
            if (!MesmaEtiqueta(q, *Dados, lote))
                throw DbError(kDadosDivergem);
            if (Op == Operacao::Incluir &&
                q.FieldByName(QStringLiteral("IMPRESSO")).AsString().trimmed() !=
                    QLatin1String("N"))
                throw DbError(kImpressoDiverge);
        }
        q.Close();
        // Runs when every check has passed and the commit has not been requested yet, so a
        // std::exception thrown here still rolls the write back and gives ieRejeitada.
        if (FAntesDeConfirmar)
            FAntesDeConfirmar();
        tx.Commit();
        // Set only after the commit has returned; until then the result stays ieRejeitada.
        resultado = TSituacaoInclusaoEtiquetaGS1::ieGravada;
    } catch (const std::exception& e) {
        // Tested before the kind of error: once the commit was requested, an exception no longer
        // tells whether the label was stored, and calling it rejected could lead the user to enter
        // it twice.
        if (tx.CommitRequested()) {
            resultado = TSituacaoInclusaoEtiquetaGS1::ieIndeterminada;
            Mensagem = kSemConfirmacao;
        } else if (dynamic_cast<const platform::db::LockConflictError*>(&e)) {
            Mensagem = kOutraSessao;
        } else {
            Mensagem = platform::db::ErrorText(e);
        }
        // Asked for on every failure; a problem in the rollback is added to the message and does
        // not hide the first cause.
        const QString falhaRollback = tx.Rollback();
        if (!falhaRollback.isEmpty())
            Mensagem += QLatin1Char(' ') + falhaRollback;
    }
    try {
        FConexao.Close();
    } catch (const std::exception& e) {
        // A failure to close changes only the message, not the result, so ieGravada can come with
        // a text. The trim removes the leading space when there was no earlier message.
        Mensagem = (Mensagem + QLatin1Char(' ') + platform::db::ErrorText(e)).trimmed();
    }
    return resultado;
}

TConsultaImpressaoGS1FireDAC::TConsultaImpressaoGS1FireDAC(const QString& Definicao)
    : FDefinicao(Definicao) {}

TDadosImpressaoGS1 TConsultaImpressaoGS1FireDAC::Consultar(const TChaveEtiquetaGS1& Chave,
                                                           bool Rastreabilidade) {
    // Each call has its own connection, declared before the query so that the query is destroyed
    // first.
    Connection conexao(FDefinicao);
    conexao.Open();
    Query q(conexao);
    // Both procedures take the same two parameters, so only the name changes with the flag.
    q.Open(Rastreabilidade
               ? QStringLiteral(
                     "select * from PR_GS1_ETIQUETA_RASTREABILIDADE(:Extensao, :SerialCaixa)")
               : QStringLiteral("select * from PR_GS1_ETIQUETA(:Extensao, :SerialCaixa)"),
           {Chave.Extensao, Chave.SerialCaixa});
    if (q.Eof())
        throw framework::EInvalidOpException(kNaoLocalizada);
    const auto texto = [&](const char* coluna) {
        // A text column that is not in the result gives an empty text instead of an error, so the
        // same list can serve both procedures. The dates, weights and count below are looked up
        // without this tolerance.
        const auto* f = q.FindField(QLatin1String(coluna));
        return f ? f->AsString() : QString();
    };
    const auto data = [&](const char* coluna) {
        const auto& f = q.FieldByName(QLatin1String(coluna));
        return f.IsNull() ? QDate() : f.AsDate();
    };
    TDadosImpressaoGS1 d;
    d.Barras1 = texto("COD_BARRA_1");
    d.Barras2 = texto("COD_BARRA_2");
    d.Barras3 = texto("COD_BARRA_3");
    d.Legivel1 = texto("COD_BARRA_1_LEGIVEL");
    d.Legivel2 = texto("COD_BARRA_2_LEGIVEL");
    d.Legivel3 = texto("COD_BARRA_3_LEGIVEL");
    d.SSCC = texto("SSCC");
    d.SIF = texto("SIF");
    d.Empresa = texto("RAZAO_SOCIAL");
    d.Produto = texto("PRODUTO_DESCRICAO");
    d.GTIN = texto("GTIN");
    d.Lote = texto("LOTE");
    d.AI00 = texto("AI_00");
    d.AI01 = texto("AI_01");
    d.AI11 = texto("AI_11");
    d.AI30 = texto("AI_30");
    d.AI310N = texto("AI_310N");
    d.AI330N = texto("AI_330N");
    d.AI703S = texto("AI_703S");
    // The fields read in one branch stay empty in the other: a standard record has no DataMatrix
    // or Carrefour codes, and a traceability record has no AI15.
    if (Rastreabilidade) {
        d.DataMatrix = texto("COD_DATAMATRIX");
        d.CarrefourBarras1 = texto("CARREFOUR_CODBAR_1");
        d.CarrefourBarras2 = texto("CARREFOUR_CODBAR_2");
        d.CarrefourBarras3 = texto("CARREFOUR_CODBAR_3");
        d.CarrefourLegivel1 = texto("CARREFOUR_CODBAR_1_LEG");
        d.CarrefourLegivel2 = texto("CARREFOUR_CODBAR_2_LEG");
        d.CarrefourLegivel3 = texto("CARREFOUR_CODBAR_3_LEG");
    } else {
        d.AI15 = texto("AI_15");
    }
    d.PesoLiquido = q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsCurrency();
    d.PesoBruto = q.FieldByName(QStringLiteral("PESO_BRUTO")).AsCurrency();
    d.TaraEmbalagem = q.FieldByName(QStringLiteral("TARA_EMBALAGEM")).AsCurrency();
    d.TaraCaixa = q.FieldByName(QStringLiteral("TARA_CAIXA")).AsCurrency();
    d.Quantidade = q.FieldByName(QStringLiteral("QT_UND_EMBALAGEM")).AsInteger();
    d.Fabricacao = data("DT_FABRICACAO");
    d.Validade = data("DT_VALIDADE");
    return d;
}

}  // namespace products
