/*
 * Saves a purchase entry by comparing two drafts, the one read and the one edited, and writing the
 * differences in one transaction. Gravar checks the drafts in memory, opens the connection and
 * then stores the header, the detail tables and the duplicates in that order, because the details
 * and duplicates need the entry code that the header step returns. The three steps share one
 * Comandos object, which holds the connection and the prepared statements. A statement that does
 * not touch exactly the expected row raises an exception, and Gravar then rolls the whole save
 * back. A commit whose result cannot be known is reported with its own exception.
 */
#include "purchasing/entries/store/gravacao_nfentrada_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QRegularExpression>
#include <QSet>

namespace purchasing {

using platform::base::Currency;
using platform::db::CachedTable;
using platform::db::Connection;
using platform::db::Query;
using namespace mensagens_gravacao;

namespace {

QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Equal values as the comparison of a row read with a row edited sees them: null only equals
// null; texts without trailing blanks, numbers by value.
bool MesmoValor(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return platform::db::SameStoredValue(a, b);
}

// The positions of the columns in a table.
QVector<int> Posicoes(const CachedTable& t, const QStringList& colunas) {
    QVector<int> p;
    for (const QString& c : colunas)
        p.append(t.FieldPosition(c));
    return p;
}

// The key of a row as one text (texts without trailing blanks).
QString ChaveLinha(const CachedTable& t, int r, const QVector<int>& chaves) {
    QStringList partes;
    for (int k : chaves) {
        QString v = t.ValueAt(r, k).toString();
        while (v.endsWith(QChar(' ')))
            v.chop(1);
        partes << v;
    }
    return partes.join(QChar(0x1f));
}

// One detail table as the writer synchronises it.
struct TDetalheNFEntrada {
    const char* tabela;
    const char* colunaNota;
    const char* chaves;      // separated by ";"
    const char* comparadas;  // separated by blanks
    const CachedTable& (TRascunhoNFEntradaFireDAC::*linhas)() const;
};

QStringList Separar(const QString& texto, const QRegularExpression& separador) {
    return texto.split(separador, Qt::SkipEmptyParts);
}

}  // namespace

// The statements of one save, each prepared once on the save's connection.
class TRepositorioGravacaoNFEntrada::Comandos {
public:
    Comandos(Connection& c, const std::function<void(const QString&)>& o)
        : conexao(c), observador(o) {}
    Query& Preparar(const QString& sql) {
        // The SQL text is the key, so asking again for the same text returns the same Query and
        // only its parameters need new values. The Query lives behind a pointer, which keeps the
        // returned reference valid while the map grows.
        auto it = consultas.find(sql);
        if (it == consultas.end()) {
            auto q = std::make_unique<Query>(conexao);
            q->SetSQL(sql);
            it = consultas.emplace(sql, std::move(q)).first;
        }
        return *it->second;
    }
    int Executar(Query& q) {
        // The observer is called first, so a statement that then fails has still been reported.
        if (observador)
            observador(q.SQL());
        q.ExecSQL();
        return q.RowsAffected();
    }
    void Abrir(Query& q) {
        if (observador)
            observador(q.SQL());
        q.Open();
    }
    Connection& conexao;
    const std::function<void(const QString&)>& observador;
    std::map<QString, std::unique_ptr<Query>> consultas;
};

void NormalizarCabecalhoNFEntrada(QHash<QString, QVariant>& v) {
    // The document type decides which fields may hold a value. Values are changed in place, so the
    // caller passes a copy if the draft must stay as it was.
    const TRegrasModeloNFEntrada regras =
        RegrasModeloNFEntrada(ModeloNumerico(Texto(v.value("NFE_IDTIPODOCUMENTO"))));
    const bool proprio = Texto(v.value("NFE_TPEMITENTE")) == QLatin1String("P");
    // Only own-issue entries are cancelled: a supplier's note is stored not cancelled first,
    // so that its situation never becomes "C".
    if (!proprio)
        v["NFE_CANCELADO"] = QStringLiteral("N");
    if (proprio && Texto(v.value("NFE_CANCELADO")) == QLatin1String("S"))
        v["NFE_SITUACAO"] = QStringLiteral("C");
    if (!regras.PermiteModalidadeFrete)
        v["NFE_MODFRETE"] = QVariant();
    if (!regras.PermiteConhecimento)
        v["NFE_IDCONHECIMENTO"] = QVariant();
    if (!regras.PermiteSubserie)
        v["NFE_SUBSERIE"] = QVariant();
    // Amounts the model does not allow become 0 rather than null, unlike the text and code fields
    // above.
    const QVariant zero = QVariant::fromValue(Currency());
    if (!regras.PermiteFrete)
        v["NFE_VLRFRETE"] = zero;
    if (!regras.PermiteICMSST) {
        v["NFE_VLRBASEICMSST"] = zero;
        v["NFE_VLRICMSST"] = zero;
    }
    // Runs for every model, so a freight that is allowed but was left empty is stored as 0 too.
    for (const char* c : {"NFE_VLRFRETE", "NFE_VLRSEGURO", "NFE_VLRDESPESA"}) {
        if (v.value(QString::fromLatin1(c)).isNull())
            v[QString::fromLatin1(c)] = zero;
    }
}

QString NumerarDuplicataNovaNota(const QString& Numero, int Nota) {
    // Matches only nine zeros, the mark of a number generated before the entry had a code. With
    // entry 42, "NF000000000/03" becomes "NF000000042/03", while "NF000000001/03" does not match
    // and is returned unchanged. Nine is a minimum width, so a ten-digit code would make the
    // number longer instead of being cut.
    static const QRegularExpression gerada(QStringLiteral("^NF0{9}/(\\d{2})$"));
    const auto m = gerada.match(Numero);
    if (!m.hasMatch())
        return Numero;
    return QStringLiteral("NF%1/%2").arg(Nota, 9, 10, QChar('0')).arg(m.captured(1));
}

// Both drafts are kept by reference and must outlive this object.
TRepositorioGravacaoNFEntrada::TRepositorioGravacaoNFEntrada(
    const TRascunhoNFEntradaFireDAC& Original, const TRascunhoNFEntradaFireDAC& Atual,
    const QString& Definicao)
    : FOriginal(Original), FAtual(Atual), FDefinicao(Definicao) {}

TRepositorioGravacaoNFEntrada::~TRepositorioGravacaoNFEntrada() = default;

int TRepositorioGravacaoNFEntrada::Gravar() {
    // Validation and the reading of the duplicates come before the connection is opened, so a
    // draft refused here costs no transaction.
    FAtual.ValidarParaGravar();
    const QVector<TDuplicataNFEntrada> antigas = FOriginal.LerDuplicatas();
    // An entry not marked "S" counts as having no new duplicates, whatever the draft still holds.
    // GravarDuplicatas then finds none of the old ones among the new and deletes them all.
    const bool aPrazo = FAtual.Cabecalho().RowCount() > 0 &&
                        Texto(FAtual.Cabecalho().Value(0, "NFE_APRAZO")) == QLatin1String("S");
    const QVector<TDuplicataNFEntrada> novas =
        aPrazo ? FAtual.LerDuplicatas() : QVector<TDuplicataNFEntrada>();
    // A repeated number is refused before the database is reached.
    QSet<QString> numeros;
    for (const TDuplicataNFEntrada& d : novas) {
        if (numeros.contains(d.Numero))
            throw EOperacaoNFEntrada(kDuplicataRepetida.arg(d.Numero));
        numeros.insert(d.Numero);
    }
    // A draft read without a header row means that the entry does not exist yet. This is the same
    // test GravarCabecalho uses to choose between insert and update.
    const bool notaNova = FOriginal.Cabecalho().RowCount() == 0;

    std::unique_ptr<Connection> conexao = framework::CriarConexaoTransacional(FDefinicao);
    // Declared after the connection it refers to, so it is destroyed first.
    platform::db::WriteTransaction transacao(*conexao);
    int nota = 0;
    try {
        {
            // The inner block ends the life of the prepared statements before the commit. When a
            // step throws, they are likewise gone before the handler rolls back or closes the
            // connection.
            Comandos sql(*conexao, FObservador);
            transacao.Start();
            nota = GravarCabecalho(sql);
            GravarDetalhes(sql, nota);
            GravarDuplicatas(sql, nota, notaNova, antigas, novas);
        }
        // Virtual, so a derived class can act right before the commit.
        Confirmar(transacao);
    } catch (const std::exception& e) {
        // When the commit was sent but its answer was lost, the entry may or may not be stored. A
        // rollback would settle nothing, so the connection is closed and the exception carries the
        // entry code for the user to check. Any other failure is rolled back and rethrown with its
        // original type.
        if (transacao.OutcomeOf(e) == platform::db::WriteOutcome::Indeterminate) {
            platform::db::CloseAfterLostCommit(*conexao);
            throw EGravacaoNFEntradaIndeterminada(
                kIndeterminada.arg(nota).arg(platform::db::ErrorText(e)));
        }
        transacao.Rollback();
        throw;
    }
    conexao->Close();
    return nota;
}

// Returns the entry code: the one the database generated for a new entry, or the one read for an
// existing entry.
int TRepositorioGravacaoNFEntrada::GravarCabecalho(Comandos& sql) {
    const CachedTable& lido = FOriginal.Cabecalho();
    const CachedTable& editado = FAtual.Cabecalho();
    if (!sql.conexao.InTransaction() || editado.RowCount() == 0)
        throw EOperacaoNFEntrada(kCabecalhoObrigatorio);
    const QStringList& campos = CamposCabecalhoNFEntrada();
    // The values are copied before being normalised, so the draft keeps what the user left in it.
    QHash<QString, QVariant> valores;
    for (const QString& c : campos)
        valores.insert(c, editado.Value(0, c));
    NormalizarCabecalhoNFEntrada(valores);

    if (lido.RowCount() == 0) {
        QStringList params;
        for (const QString& c : campos)
            params << QChar(':') + c;
        Query& q = sql.Preparar(
            QStringLiteral("insert into TBNFENTRADA (%1) values (%2) returning NFE_IDNFENTRADA")
                .arg(campos.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        for (const QString& c : campos)
            q.ParamByName(c).SetValue(valores.value(c));
        // The insert is opened like a query because its "returning" clause gives back a row with
        // the new code.
        sql.Abrir(q);
        const int nota = q.Eof() ? 0 : q.Fields(0).AsInteger();
        q.Close();
        if (nota < 1)
            throw EOperacaoNFEntrada(kSemCodigo);
        return nota;
    }

    const int nota = lido.Value(0, "NFE_IDNFENTRADA").toInt();
    // Locks the header row until the transaction ends, so another save of the same entry cannot
    // get past this point meanwhile. An entry whose situation is no longer "A" gives no row and is
    // refused as not open.
    Query& conferir = sql.Preparar(QStringLiteral("select %1 from TBNFENTRADA where "
                                                  "NFE_IDNFENTRADA = :NOTA and NFE_SITUACAO = "
                                                  "'A' with lock")
                                       .arg(campos.join(QStringLiteral(", "))));
    conferir.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    sql.Abrir(conferir);
    if (conferir.Eof()) {
        conferir.Close();
        throw EOperacaoNFEntrada(kNaoAberta);
    }
    // Fields come back in the order of campos, so position i is column i. The stored values are
    // compared with those read at the start, not with the edited ones: a difference means that
    // someone else saved in between.
    for (int i = 0; i < campos.size(); ++i) {
        if (!MesmoValor(conferir.Fields(i).Value(), lido.Value(0, campos[i]))) {
            conferir.Close();
            throw EOperacaoNFEntrada(kCabecalhoAlterado);
        }
    }
    conferir.Close();
    QStringList sets;
    // arg() replaces both marks with the same name, giving for example "NFE_NUMERO = :NFE_NUMERO".
    for (const QString& c : campos)
        sets << QStringLiteral("%1 = :%1").arg(c);
    // Runs even if no header value changed. The old values need no repeating in the condition,
    // since the row was compared above and is still locked.
    Query& q = sql.Preparar(QStringLiteral("update TBNFENTRADA set %1 where NFE_IDNFENTRADA = "
                                           ":NOTA and NFE_SITUACAO = 'A'")
                                .arg(sets.join(QStringLiteral(", "))));
    for (const QString& c : campos)
        q.ParamByName(c).SetValue(valores.value(c));
    q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
    if (sql.Executar(q) != 1)
        throw EOperacaoNFEntrada(kNaoAberta);
    return nota;
}

namespace {

// The order matters: GravarDetalhes writes from first to last and deletes from last to first, so a
// table that depends on another must come after it. Serial numbers have no compared columns, so
// their rows are inserted or deleted but never updated.
const TDetalheNFEntrada kDetalhes[] = {
    {"TBNFENTRADAITEM", "NFEI_IDNFENTRADA", "NFEI_IDNFENTRADAITEM", nullptr,
     &TRascunhoNFEntradaFireDAC::Itens},
    {"TBNFENTRADASERVICO", "NFES_IDNFENTRADA", "NFES_IDITEM", nullptr,
     &TRascunhoNFEntradaFireDAC::Servicos},
    {"TBNFENTRADA_GRADE", "ID_NF", "ID_ITEM;ID_GRADE", "QUANTIDADE",
     &TRascunhoNFEntradaFireDAC::Grades},
    {"TBNFENTRADA_ARMASSERIE", "NFEI_IDNFENTRADA", "NFEI_IDNFENTRADAITEM;NSERIE",
     "TPARMA CANO DESCRICAO", &TRascunhoNFEntradaFireDAC::Armas},
    {"TBPRODUTO_NUMSERIE", "ID_NFCOMPRA", "ID_PRODUTO;NUMERO_SERIE", "",
     &TRascunhoNFEntradaFireDAC::NumerosSerie},
};

QStringList Comparadas(const TDetalheNFEntrada& d) {
    // Any table other than the items that leaves comparadas null gets the service columns, so a
    // new table of that kind needs its own case here.
    if (d.comparadas == nullptr) {
        return QString::fromLatin1(d.tabela) == QLatin1String("TBNFENTRADAITEM")
                   ? ColunasComparadasItem()
                   : ColunasComparadasServico();
    }
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    return Separar(QString::fromLatin1(d.comparadas), brancos);
}

}  // namespace

void TRepositorioGravacaoNFEntrada::GravarDetalhes(Comandos& sql, int nota) {
    if (nota < 1 || !sql.conexao.InTransaction())
        throw EOperacaoNFEntrada(kDetalhesObrigatorios);
    static const QRegularExpression pontoEVirgula(QStringLiteral(";"));
    // Handles one table in one direction: with excluir it deletes the rows missing from the edited
    // draft, otherwise it updates and inserts. Rows are paired by key, so a row whose key was
    // edited is deleted under the old key and inserted under the new one.
    const auto sincronizar = [&](const TDetalheNFEntrada& d, bool excluir) {
        const QString tabela = QString::fromLatin1(d.tabela);
        const QString colunaNota = QString::fromLatin1(d.colunaNota);
        const QStringList chaves = Separar(QString::fromLatin1(d.chaves), pontoEVirgula);
        const QStringList comparadas = Comparadas(d);
        const bool numeroSerie = tabela == QLatin1String("TBPRODUTO_NUMSERIE");
        const CachedTable& lidas = (FOriginal.*d.linhas)();
        const CachedTable& editadas = (FAtual.*d.linhas)();

        // For TBNFENTRADA_GRADE this gives "ID_NF = :NOTA and ID_ITEM = :ID_ITEM and ID_GRADE =
        // :ID_GRADE and QUANTIDADE is not distinct from :ANT_QUANTIDADE". The ANT_ parameters hold
        // the values read, and their prefix keeps them apart from the new values in the same
        // update.
        QStringList condicoes{colunaNota + QStringLiteral(" = :NOTA")};
        for (const QString& k : chaves)
            condicoes << QStringLiteral("%1 = :%1").arg(k);
        // With "=" a column that was null when read would never match and the row would look
        // changed; "is not distinct from" treats two nulls as equal.
        for (const QString& c : comparadas)
            condicoes << QStringLiteral("%1 is not distinct from :ANT_%1").arg(c);
        // A serial already linked to an outgoing note no longer meets the condition, so its delete
        // affects no row and the save stops.
        if (numeroSerie)
            condicoes << QStringLiteral("ID_NFVENDA is null")
                      << QStringLiteral("ID_NFVENDA_SERIE is null");
        const QString onde = condicoes.join(QStringLiteral(" and "));
        // The key and the old values are in the condition, so zero rows means that the row was
        // changed or removed since it was read.
        const auto conferir = [&](int afetadas) {
            if (afetadas != 1)
                throw EOperacaoNFEntrada(kDetalhesMudaram.arg(tabela));
        };

        const QVector<int> chavesLidas = Posicoes(lidas, chaves);
        const QVector<int> chavesEditadas = Posicoes(editadas, chaves);
        const QVector<int> colunasLidas = Posicoes(lidas, comparadas);
        const QVector<int> colunasEditadas = Posicoes(editadas, comparadas);
        QHash<QString, int> linhasLidas, linhasEditadas;
        for (int r = 0; r < lidas.RowCount(); ++r)
            linhasLidas.insert(ChaveLinha(lidas, r, chavesLidas), r);
        for (int r = 0; r < editadas.RowCount(); ++r)
            linhasEditadas.insert(ChaveLinha(editadas, r, chavesEditadas), r);

        if (excluir) {
            Query* q = nullptr;
            for (int r = 0; r < lidas.RowCount(); ++r) {
                if (linhasEditadas.contains(ChaveLinha(lidas, r, chavesLidas)))
                    continue;
                // Prepared at the first row that needs it, so a table without deletions issues no
                // delete.
                if (q == nullptr)
                    q = &sql.Preparar(QStringLiteral("delete from %1 where %2").arg(tabela, onde));
                q->ParamByName(QStringLiteral("NOTA")).SetValue(nota);
                for (const QString& k : chaves)
                    q->ParamByName(k).SetValue(lidas.Value(r, k));
                for (const QString& c : comparadas)
                    q->ParamByName(QStringLiteral("ANT_") + c).SetValue(lidas.Value(r, c));
                conferir(sql.Executar(*q));
            }
            return;
        }
        Query* atualizar = nullptr;
        Query* inserir = nullptr;
        for (int r = 0; r < editadas.RowCount(); ++r) {
            const auto lida = linhasLidas.constFind(ChaveLinha(editadas, r, chavesEditadas));
            if (lida != linhasLidas.cend()) {
                bool diferente = false;
                for (int c = 0; c < comparadas.size(); ++c) {
                    if (!MesmoValor(editadas.ValueAt(r, colunasEditadas[c]),
                                    lidas.ValueAt(*lida, colunasLidas[c]))) {
                        diferente = true;
                        break;
                    }
                }
                // An unchanged row produces no statement, and so is not checked against the
                // database either.
                if (!diferente)
                    continue;
                if (atualizar == nullptr) {
                    QStringList sets;
                    for (const QString& c : comparadas)
                        sets << QStringLiteral("%1 = :%1").arg(c);
                    atualizar =
                        &sql.Preparar(QStringLiteral("update %1 set %2 where %3")
                                          .arg(tabela, sets.join(QStringLiteral(", ")), onde));
                }
                atualizar->ParamByName(QStringLiteral("NOTA")).SetValue(nota);
                for (const QString& k : chaves)
                    atualizar->ParamByName(k).SetValue(editadas.Value(r, k));
                for (const QString& c : comparadas) {
                    atualizar->ParamByName(c).SetValue(editadas.Value(r, c));
                    atualizar->ParamByName(QStringLiteral("ANT_") + c)
                        .SetValue(lidas.Value(*lida, c));
                }
                conferir(sql.Executar(*atualizar));
                continue;
            }
            // No row with this key was read, so it is new. The entry code comes from the parameter
            // and not from the draft, whose own column may still hold 0 for a new entry.
            if (inserir == nullptr) {
                QStringList colunas{colunaNota}, params{QStringLiteral(":NOTA")};
                for (const QString& k : chaves + comparadas) {
                    colunas << k;
                    params << QChar(':') + k;
                }
                // Written as literal nulls: a serial enters as not yet sold, which is also what
                // the delete condition expects later.
                if (numeroSerie) {
                    colunas << QStringLiteral("ID_NFVENDA") << QStringLiteral("ID_NFVENDA_SERIE");
                    params << QStringLiteral("null") << QStringLiteral("null");
                }
                inserir = &sql.Preparar(QStringLiteral("insert into %1 (%2) values (%3)")
                                            .arg(tabela, colunas.join(QStringLiteral(", ")),
                                                 params.join(QStringLiteral(", "))));
            }
            inserir->ParamByName(QStringLiteral("NOTA")).SetValue(nota);
            for (const QString& k : chaves + comparadas)
                inserir->ParamByName(k).SetValue(editadas.Value(r, k));
            conferir(sql.Executar(*inserir));
        }
    };
    // Children first when deleting, parents first when writing.
    for (int i = int(std::size(kDetalhes)) - 1; i >= 0; --i)
        sincronizar(kDetalhes[i], true);
    for (const TDetalheNFEntrada& d : kDetalhes)
        sincronizar(d, false);
}

void TRepositorioGravacaoNFEntrada::GravarDuplicatas(Comandos& sql, int nota, bool notaNova,
                                                     const QVector<TDuplicataNFEntrada>& antigas,
                                                     const QVector<TDuplicataNFEntrada>& novas) {
    if (nota < 1 || !sql.conexao.InTransaction())
        throw EOperacaoNFEntrada(kDuplicatasObrigatorias);
    // The duplicates to store, with their final numbers; porNumero maps each number to its
    // position in this list.
    QVector<TDuplicataNFEntrada> pendentes;
    QHash<QString, int> porNumero;
    for (TDuplicataNFEntrada d : novas) {
        if (notaNova)
            d.Numero = NumerarDuplicataNovaNota(d.Numero, nota);
        // Checked again because renumbering can create a repeat that Gravar could not see: if the
        // new entry gets code 42, "NF000000000/01" becomes equal to a typed "NF000000042/01".
        if (porNumero.contains(d.Numero))
            throw EOperacaoNFEntrada(kDuplicataRepetida.arg(d.Numero));
        porNumero.insert(d.Numero, int(pendentes.size()));
        pendentes.append(d);
    }
    QVector<bool> tratada(pendentes.size(), false);
    const auto dinheiro = [](Currency c) { return QVariant::fromValue(c); };
    for (const TDuplicataNFEntrada& a : antigas) {
        const auto nova = porNumero.constFind(a.Numero);
        int afetadas = 0;
        if (nova != porNumero.cend()) {
            // Marked before the comparison, so an unchanged duplicate is not inserted again below.
            tratada[*nova] = true;
            const TDuplicataNFEntrada& n = pendentes[*nova];
            if (n.Vencimento == a.Vencimento && n.Valor == a.Valor)
                continue;
            // The old date and amount are part of the condition. If 15 was read and is being
            // changed to 16 while the table now holds 14, no row matches and the save is refused.
            Query& q = sql.Preparar(QStringLiteral(
                "update TBNFENTRADADUPLICATA set DT_VENCIMENTO = :VENCIMENTO, VALOR = :VALOR "
                "where ID_NFENTRADA = :NOTA and NUMERO_DOCUMENTO = :NUMERO and DT_VENCIMENTO = "
                ":VENCIMENTO_ANTERIOR and VALOR = :VALOR_ANTERIOR"));
            q.ParamByName(QStringLiteral("VENCIMENTO")).SetValue(n.Vencimento);
            q.ParamByName(QStringLiteral("VALOR")).SetValue(dinheiro(n.Valor));
            q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
            q.ParamByName(QStringLiteral("NUMERO")).SetValue(a.Numero);
            q.ParamByName(QStringLiteral("VENCIMENTO_ANTERIOR")).SetValue(a.Vencimento);
            q.ParamByName(QStringLiteral("VALOR_ANTERIOR")).SetValue(dinheiro(a.Valor));
            afetadas = sql.Executar(q);
        } else {
            Query& q = sql.Preparar(QStringLiteral(
                "delete from TBNFENTRADADUPLICATA where ID_NFENTRADA = :NOTA and "
                "NUMERO_DOCUMENTO = :NUMERO and DT_VENCIMENTO = :VENCIMENTO and VALOR = :VALOR"));
            q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
            q.ParamByName(QStringLiteral("NUMERO")).SetValue(a.Numero);
            q.ParamByName(QStringLiteral("VENCIMENTO")).SetValue(a.Vencimento);
            q.ParamByName(QStringLiteral("VALOR")).SetValue(dinheiro(a.Valor));
            afetadas = sql.Executar(q);
        }
        if (afetadas != 1)
            throw EOperacaoNFEntrada(kDuplicataAlterada.arg(a.Numero));
    }
    // What is left has a number that was not read before. These inserts come after the deletes, so
    // a renumbered duplicate has its old row removed first.
    for (int i = 0; i < pendentes.size(); ++i) {
        if (tratada[i])
            continue;
        Query& q = sql.Preparar(
            QStringLiteral("insert into TBNFENTRADADUPLICATA (ID_NFENTRADA, NUMERO_DOCUMENTO, "
                           "DT_VENCIMENTO, VALOR) values (:NOTA, :NUMERO, :VENCIMENTO, :VALOR)"));
        q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
        q.ParamByName(QStringLiteral("NUMERO")).SetValue(pendentes[i].Numero);
        q.ParamByName(QStringLiteral("VENCIMENTO")).SetValue(pendentes[i].Vencimento);
        q.ParamByName(QStringLiteral("VALOR")).SetValue(dinheiro(pendentes[i].Valor));
        if (sql.Executar(q) != 1)
            throw EOperacaoNFEntrada(kDuplicataAlterada.arg(pendentes[i].Numero));
    }
}

// Uses the default connection definition. The returned object refers to both drafts without owning
// them, so they must live as long as it does.
std::unique_ptr<IRepositorioGravacaoNFEntrada> CriarRepositorioGravacaoNFEntrada(
    const TRascunhoNFEntradaFireDAC& Original, const TRascunhoNFEntradaFireDAC& Atual) {
    return std::make_unique<TRepositorioGravacaoNFEntrada>(Original, Atual);
}

}  // namespace purchasing
