#include "finance/receivables/store/consulta_titulos.h"

#include <QStringList>

#include "finance/receivables/store/titulos_receber.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

#include <memory>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

QDateTime VariantParaData(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

Currency VariantParaMoeda(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return Currency::FromInt(v.toLongLong());
    return Currency::FromDoubleBankers(v.toDouble());
}

QString VariantParaTexto(const QVariant& v) {
    QString s = v.isNull() ? QString() : v.toString();
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

void DefinirDataOuNulo(Query& q, const QString& Parametro, const QDateTime& d) {
    if (d.isValid())
        q.ParamByName(Parametro).SetAsDate(d.date());
    else
        q.ParamByName(Parametro).Clear();
}

void CarregarConsultaEmTabela(platform::db::MemoryTable& Destino, const QString& SQL,
                              const QVariantMap& Parametros) {
    auto conexao = framework::CriarConexaoFireDAC();
    Query q(*conexao);
    q.SetSQL(SQL);
    for (auto it = Parametros.begin(); it != Parametros.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    Destino = t;
    Destino.First();
}

bool CarregarLoteEmOrdemDeChave(platform::db::MemoryTable& Lote, const QString& Visao,
                                const QString& Chave, const QString& Condicao,
                                const QVariantMap& Parametros, int Limite, qint64& Marco) {
    // The view and key are the callers' own names, never a typed text.
    QStringList partes;
    if (!Condicao.trimmed().isEmpty())
        partes << QStringLiteral("(%1)").arg(Condicao);
    QVariantMap parametros = Parametros;
    if (Marco > 0) {
        partes << QStringLiteral("%1 > :MarcoLista").arg(Chave);
        parametros.insert(QStringLiteral("MarcoLista"), Marco);
    }
    QString sql = QStringLiteral("select * from %1").arg(Visao);
    if (!partes.isEmpty())
        sql += QStringLiteral(" where ") + partes.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by %1").arg(Chave);
    if (Limite > 0)
        sql += QStringLiteral(" rows %1").arg(Limite);
    CarregarConsultaEmTabela(Lote, sql, parametros);
    const int campo = Lote.FieldIndex(Chave);
    if (Lote.RecordCount() > 0 && campo >= 0)
        Marco = Lote.ValueAt(Lote.RecordCount() - 1, campo).toLongLong();
    return Limite > 0 && Lote.RecordCount() == Limite;
}

int ExecutarComCodigoNumaTransacao(const QString& Definicao, const QString& SQL, qint64 Codigo) {
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction transacao(*conexao);
    int linhas = 0;
    try {
        transacao.Start();
        Query q(*conexao);
        q.SetSQL(SQL);
        q.ParamByName("CODIGO").SetValue(Codigo);
        q.ExecSQL();
        linhas = q.RowsAffected();
        transacao.Commit();
    } catch (...) {
        transacao.Rollback();
        throw;
    }
    return linhas;
}

void PrepararRascunhoTitulo(platform::db::MemoryTable& Rascunho, const QString& Tabela) {
    // The table's name is one of the title tables, never a typed text.
    CarregarConsultaEmTabela(Rascunho, QStringLiteral("select * from %1 where 1 = 0").arg(Tabela));
    for (int i = 0; i < Rascunho.FieldCount(); ++i) {
        platform::db::MemoryField& f = Rascunho.FieldDefRef(i);
        f.required = false;
        f.readOnly = false;
        if (f.type == platform::db::FieldType::Numeric)
            f.displayFormat = QStringLiteral(",#0.00");
    }
    for (const char* calculado : {"calc_VlrJuros", "calc_VlrDescontos", "calc_VlrTotal"}) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(calculado);
        f.type = platform::db::FieldType::Numeric;
        f.displayFormat = QStringLiteral(",#0.00");
        Rascunho.AddField(f);
    }
    Rascunho.Open();
    Rascunho.Append();
}

TConfirmacaoCadastro GravarTituloNumaTransacao(
    const QString& Definicao, TAcaoCadastroSimples Acao, qint64 CodigoOriginal,
    const TPassosGravacaoTitulo& Passos,
    const std::function<void(platform::db::WriteTransaction&)>& Confirmar, QString& Mensagem) {
    namespace msg = mensagens_titulo;
    Mensagem.clear();
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::WriteTransaction transacao(*conexao);
    TConfirmacaoCadastro resultado = TConfirmacaoCadastro::ccConfirmada;
    try {
        auto q = std::make_unique<Query>(*conexao);
        transacao.Start();
        if (Acao != TAcaoCadastroSimples::csIncluir) {
            q->SetSQL(Passos.SelecaoPorCodigo + QStringLiteral(" with lock"));
            q->ParamByName("Codigo").SetAsInteger(CodigoOriginal);
            q->Open();
            const bool igual = !q->Eof() && Passos.OriginalConfere(*q);
            q->Close();
            if (!igual)
                throw DbError(msg::kTituloAlterado);
        }
        const qint64 codigo = Passos.Escrever(*q);
        q->SetSQL(Passos.SelecaoPorCodigo);
        q->ParamByName("Codigo").SetAsInteger(codigo);
        q->Open();
        const QString divergencia = Passos.ReleituraConfere(*q);
        q->Close();
        if (!divergencia.isEmpty())
            throw DbError(divergencia);
        q.reset();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            Mensagem = msg::kConfirmeNaLista + platform::db::ErrorText(e);
            resultado = TConfirmacaoCadastro::ccIndeterminada;
        } else {
            Mensagem = platform::db::ErrorText(e);
            resultado = TConfirmacaoCadastro::ccRejeitada;
            transacao.Rollback();
        }
    }
    try {
        conexao->Close();
    } catch (...) {
        // The write's own outcome is the one reported.
    }
    return resultado;
}

}  // namespace finance
