/*
 * Reads title data into memory tables and writes titles under transactions. List, view and draft
 * loads all end in CarregarConsultaEmTabela; single-row reads pass an open query to a callback
 * instead. GravarTituloNumaTransacao keeps the order lock, compare, write, read back, commit,
 * while its callbacks supply each table's SQL. InserirTituloRetornandoCodigo and ExecutarNumTitulo
 * serve those callbacks and throw DbError on trouble, which the transaction turns into a rollback,
 * a result and a message.
 */
#include "finance/receivables/store/consulta_titulos.h"

#include <QStringList>

#include "finance/receivables/store/titulos_receber.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"

#include <memory>
#include <optional>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

namespace {

// The calculated money columns of a title row (interest, discounts, total), shown ",#0.00";
// those the table already has are left as they are.
void AdicionarColunasMoedaCalculadas(platform::db::MemoryTable& Tabela) {
    for (const char* campo : {"calc_VlrJuros", "calc_VlrDescontos", "calc_VlrTotal"})
        if (Tabela.FieldIndex(QLatin1String(campo)) < 0) {
            platform::db::MemoryField f;
            f.name = QLatin1String(campo);
            f.type = platform::db::FieldType::Numeric;
            f.displayFormat = QStringLiteral(",#0.00");
            Tabela.AddField(f);
        }
}

// "select * from <Visao>", with " where <Condicao>" when there is a condition.
QString SelecaoDaVisao(const QString& Visao, const QString& Condicao) {
    QString sql = QStringLiteral("select * from ") + Visao;
    // A condition of blanks alone counts as none, which avoids a dangling where. The text is added
    // without parentheses, so a caller that joins conditions must bracket them itself.
    if (!Condicao.trimmed().isEmpty())
        sql += QStringLiteral(" where ") + Condicao;
    return sql;
}

}  // namespace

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
    // Currency and whole numbers are taken ahead of the double path, so only other types pass
    // through floating point. Text that is no number gives 0 there.
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return Currency::FromInt(v.toLongLong());
    return Currency::FromDoubleBankers(v.toDouble());
}

QString VariantParaTexto(const QVariant& v) {
    QString s = v.isNull() ? QString() : v.toString();
    // Only trailing spaces go: "AB  " becomes "AB", while leading and inner blanks stay and an
    // all-blank value ends up empty.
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
    // Rows are fetched into a local table and assigned only after the query closes, so an
    // exception on the way leaves Destino untouched.
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    Destino = t;
    Destino.First();
}

void CarregarVisaoEmTabela(platform::db::MemoryTable& Destino, const QString& Visao,
                           const QString& Condicao, const QVariantMap& Parametros) {
    CarregarConsultaEmTabela(Destino, SelecaoDaVisao(Visao, Condicao), Parametros);
}

void CarregarDocumentosEBancos(platform::db::MemoryTable* Documentos,
                               platform::db::MemoryTable* Bancos) {
    if (Documentos)
        CarregarConsultaEmTabela(*Documentos, QStringLiteral("select * from TB_TIPO_DOCUMENTO"));
    if (Bancos)
        CarregarConsultaEmTabela(*Bancos,
                                 QStringLiteral("select BAN_IDBANCO, BAN_APELIDO, BAN_DESCRICAO "
                                                "from TBBANCO order by BAN_DESCRICAO"));
}

void AbrirTituloPorCodigo(const QString& SelecaoPorCodigo, qint64 Codigo,
                          const std::function<void(const Query& Linha)>& Ler) {
    auto conexao = framework::CriarConexaoFireDAC();
    Query q(*conexao);
    q.SetSQL(SelecaoPorCodigo);
    q.ParamByName("Codigo").SetAsInteger(Codigo);
    q.Open();
    if (q.Eof())
        throw DbError(mensagens_titulo::kNaoEncontrado);
    // Ler runs while the query is still open and must copy what it needs, since the query and its
    // connection end with this call.
    Ler(q);
    q.Close();
}

bool ConsultaTemLinha(const QString& Selecao,
                      const std::function<void(Query& Consulta)>& Parametros) {
    auto conexao = framework::CriarConexaoFireDAC();
    Query q(*conexao);
    q.SetSQL(Selecao);
    Parametros(q);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

qint64 InserirTituloRetornandoCodigo(Query& Consulta, const QString& ColunaCodigo) {
    // Open, not ExecSQL, because the returning clause hands the key back as a row. No row becomes
    // 0 and so fails the same check as a key that is not positive.
    Consulta.Open();
    const qint64 codigo = Consulta.Eof() ? 0 : Consulta.FieldByName(ColunaCodigo).AsLargeInt();
    Consulta.Close();
    if (codigo <= 0)
        throw DbError(mensagens_titulo::kSemCodigo);
    return codigo;
}

void ExecutarNumTitulo(Query& Consulta) {
    Consulta.ExecSQL();
    // Zero rows means the code matched nothing; throwing before the commit lets the surrounding
    // transaction undo the write.
    if (Consulta.RowsAffected() != 1)
        throw DbError(mensagens_titulo::kNaoConfirmou);
}

void CalcularColunasListaTitulos(
    platform::db::MemoryTable& Lista, const QString& ColunaParcela,
    const std::function<TColunasCalculadasLinha(int Linha)>& Calcular) {
    AdicionarColunasMoedaCalculadas(Lista);
    if (Lista.FieldIndex(ColunaParcela) < 0) {
        platform::db::MemoryField f;
        f.name = ColunaParcela;
        Lista.AddField(f);
    }
    const auto moeda = [](const std::optional<Currency>& v) {
        return v ? QVariant::fromValue(*v) : QVariant();
    };
    const QString juros = QStringLiteral("calc_VlrJuros");
    const QString descontos = QStringLiteral("calc_VlrDescontos");
    const QString total = QStringLiteral("calc_VlrTotal");
    const int atual = Lista.RecNo();
    for (int i = 0; i < Lista.RecordCount(); ++i) {
        // Calcular runs before the cursor moves to row i, so it must read by the position it is
        // given and not from the current row.
        const TColunasCalculadasLinha c = Calcular(i);
        Lista.MoveTo(i);
        Lista.SetValue(juros, moeda(c.Campos.Juros));
        Lista.SetValue(descontos, moeda(c.Campos.Descontos));
        Lista.SetValue(total, moeda(c.Campos.Total));
        // Two digits are a minimum: 1 of 3 gives 01/03 and 12 of 120 gives 12/120.
        Lista.SetValue(ColunaParcela, QStringLiteral("%1/%2")
                                          .arg(c.Parcela, 2, 10, QLatin1Char('0'))
                                          .arg(c.Parcelas, 2, 10, QLatin1Char('0')));
    }
    if (atual >= 0)
        Lista.MoveTo(atual);
}

bool CarregarLoteEmOrdemDeChave(platform::db::MemoryTable& Lote, const QString& Visao,
                                const QString& Chave, const QString& Condicao,
                                const QVariantMap& Parametros, int Limite, qint64& Marco) {
    // The view and key are the callers' own names, never a typed text.
    QStringList partes;
    // The brackets keep an "or" inside the condition from escaping the key limit, since "and"
    // binds tighter: "a or b and key > 250" would let every row matching a through again.
    if (!Condicao.trimmed().isEmpty())
        partes << QStringLiteral("(%1)").arg(Condicao);
    QVariantMap parametros = Parametros;
    // Marco 0 sets no lower limit and starts the list, so keys are taken to be positive.
    if (Marco > 0) {
        partes << QStringLiteral("%1 > :MarcoLista").arg(Chave);
        parametros.insert(QStringLiteral("MarcoLista"), Marco);
    }
    QString sql = SelecaoDaVisao(Visao, partes.join(QStringLiteral(" and ")));
    sql += QStringLiteral(" order by %1").arg(Chave);
    if (Limite > 0)
        sql += QStringLiteral(" rows %1").arg(Limite);
    CarregarConsultaEmTabela(Lote, sql, parametros);
    const int campo = Lote.FieldIndex(Chave);
    // The ordering makes the last row hold the highest key. With Limite 100, a full batch ending
    // at key 250 sets Marco to 250 and returns true; the next asks for keys above 250, and 40 rows
    // give false. If exactly 100 remained, one more call finds no rows, leaves Marco alone and
    // returns false.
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
        // Touching no row is not an error here: the transaction still commits and the caller gets
        // 0 to judge.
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
    // Added before Append so that the empty row already has the calculated columns.
    AdicionarColunasMoedaCalculadas(Rascunho);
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
            // The lock lasts until the transaction ends, so the row cannot change between this
            // comparison and the write. A vanished row counts as changed, and the Eof test keeps
            // OriginalConfere from reading an empty result.
            q->SetSQL(Passos.SelecaoPorCodigo + QStringLiteral(" with lock"));
            q->ParamByName("Codigo").SetAsInteger(CodigoOriginal);
            q->Open();
            const bool igual = !q->Eof() && Passos.OriginalConfere(*q);
            q->Close();
            if (!igual)
                throw DbError(msg::kTituloAlterado);
        }
        // The code comes from the write because an insert learns its key only there. The row is
        // then read back inside the same transaction, while a rollback is still possible.
        const qint64 codigo = Passos.Escrever(*q);
        q->SetSQL(Passos.SelecaoPorCodigo);
        q->ParamByName("Codigo").SetAsInteger(codigo);
        q->Open();
        const QString divergencia = Passos.ReleituraConfere(*q);
        q->Close();
        if (!divergencia.isEmpty())
            throw DbError(divergencia);
        // The query is released before the commit, so it holds no statement on the connection when
        // Confirmar runs.
        q.reset();
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // A commit with an unknown outcome may have taken effect, so it is neither rolled back nor
        // reported as refused; repeating an insert could store the title twice.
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
