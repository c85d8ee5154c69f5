/*
 * Shows a memory table to Qt views with wildcard filters, sorting, grouping and check box columns.
 * Filtrar is the centre: it puts the table positions that pass the filters in FLinhas, then sorts,
 * groups and summarises them, and its callers wrap it in a model reset. Reads go the other way,
 * from a view row through PosicaoTabela to a table position and then to a field's value or text.
 * Folded texts and sort ranks are cached and must be dropped whenever the data changes.
 */
#include "platform/ui/modelo_tabela_memoria.h"

#include "platform/base/currency.h"

#include <QCollator>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <climits>
#include <functional>

namespace platform::ui {

namespace {

// Backtracking match of "*" and "?" on already folded texts.
bool Casar(const QString& t, int i, const QString& p, int j) {
    // The place of the last "*" in the pattern and the text position up to which it has matched;
    // -1 while no star was met.
    int estrelaP = -1;
    int estrelaT = -1;
    while (i < t.size()) {
        if (j < p.size() && (p.at(j) == QLatin1Char('?') || p.at(j) == t.at(i))) {
            ++i;
            ++j;
        } else if (j < p.size() && p.at(j) == QLatin1Char('*')) {
            // A star first matches nothing and takes characters only when the rest fails.
            estrelaP = j++;
            estrelaT = i;
        } else if (estrelaP >= 0) {
            // On a mismatch the last star takes one more character and the pattern resumes after
            // it. For "acacb" and "a*cb" the star grows from nothing to "c" and then "ca", after
            // which "cb" fits. Retrying only the last star is enough, so no recursion is needed.
            j = estrelaP + 1;
            i = ++estrelaT;
        } else {
            return false;
        }
    }
    // The text is used up; stars left over match nothing, but another character left in the
    // pattern means no match.
    while (j < p.size() && p.at(j) == QLatin1Char('*'))
        ++j;
    return j == p.size();
}

// An empty format is not a zero mask, so numbers without a format are not padded.
bool SoZeros(const QString& formato) {
    if (formato.isEmpty())
        return false;
    for (QChar c : formato)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// Money and other exact decimals (Currency) as the column's number format asks: the
// decimals are the characters after its ".", and a "," turns on thousands grouping
// ("#,##0.00" gives "1.234,56"). Without a format the value is written with the decimals it
// has ("10", "1,5", "2,125").
QString TextoDecimal(platform::base::Currency Valor, const QString& Formato) {
    int casas = 4;
    bool agrupar = false;
    if (!Formato.isEmpty()) {
        const qsizetype ponto = Formato.lastIndexOf(QLatin1Char('.'));
        // At most four decimals are given, and none when the format has no point. "#,##0.00" has 8
        // characters with the point at index 5, so 8 - 5 - 1 = 2.
        casas = ponto < 0 ? 0 : int(std::min<qsizetype>(Formato.size() - ponto - 1, 4));
        agrupar = Formato.left(ponto < 0 ? Formato.size() : ponto).contains(QLatin1Char(','));
    }
    QString texto = Valor.ToString(casas);
    // The comma test protects whole numbers: "10,0000" is cut to "10", but a text without decimals
    // must keep its zeros.
    if (Formato.isEmpty() && texto.contains(QLatin1Char(','))) {
        while (texto.endsWith(QLatin1Char('0')))
            texto.chop(1);
        if (texto.endsWith(QLatin1Char(',')))
            texto.chop(1);
    }
    if (agrupar) {
        const qsizetype inicio = texto.startsWith(QLatin1Char('-')) ? 1 : 0;
        qsizetype fim = texto.indexOf(QLatin1Char(','));
        if (fim < 0)
            fim = texto.size();
        // Going from right to left keeps the places still to come valid. Stopping above inicio
        // avoids a leading point: "-123456" becomes "-123.456", not "-.123.456".
        for (qsizetype i = fim - 3; i > inicio; i -= 3)
            texto.insert(i, QLatin1Char('.'));
    }
    return texto;
}

}  // namespace

// The added star makes the pattern match from the start of the text: "jo" accepts "João", while
// "*jo" finds it anywhere. Filtrar folds its patterns and adds the star in the same way, so the
// two must stay alike.
bool CorrespondeCuringa(const QString& Texto, const QString& Padrao) {
    if (Padrao.isEmpty())
        return true;
    return Casar(Texto.toCaseFolded(), 0, Padrao.toCaseFolded() + QLatin1Char('*'), 0);
}

// Filters use this text too, unless a text callback replaces it, so a change of format here also
// changes what a pattern matches.
QString TextoExibicao(const QVariant& Valor, const QString& Formato) {
    if (Valor.isNull() || !Valor.isValid())
        return {};
    switch (Valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            if (SoZeros(Formato)) {
                const qint64 v = Valor.toLongLong();
                const QString d = QString::number(v < 0 ? -v : v);
                // The sign is put before the padded digits and is not part of the width: -42 with
                // "00000" gives "-00042". Longer numbers are not cut.
                return (v < 0 ? QStringLiteral("-") : QString()) +
                       d.rightJustified(Formato.size(), QLatin1Char('0'));
            }
            return Valor.toString();
        case QMetaType::QDate:
            return Valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return Valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        default:
            if (Valor.metaType() == QMetaType::fromType<platform::base::Currency>())
                return TextoDecimal(Valor.value<platform::base::Currency>(), Formato);
            return Valor.toString();
    }
}

// Only a pointer to the table is kept, so the table must outlive the model.
TModeloTabelaMemoria::TModeloTabelaMemoria(platform::db::MemoryTable& Tabela, QObject* parent)
    : QAbstractTableModel(parent), FTabela(&Tabela) {}

// Filters, sort column and caches are kept by column number, which means nothing under a new
// column list, so all are reset. FFiltros must be as long as FColunas, since Filtrar reads both
// with the same index.
void TModeloTabelaMemoria::DefinirColunas(const QVector<TColunaGrade>& Colunas) {
    beginResetModel();
    FColunas = Colunas;
    FFiltros = QStringList();
    for (int i = 0; i < FColunas.size(); ++i)
        FFiltros << QString();
    FDobrados.clear();
    FColunaOrdem = -1;
    FColunaPostos = -1;
    FPostos.clear();
    Filtrar();
    endResetModel();
}

// For use after the table's data changed. The caches notice only a different record count, so they
// must be emptied here; filters, sort and collapsed groups are kept.
void TModeloTabelaMemoria::Recarregar() {
    beginResetModel();
    FDobrados.clear();
    FColunaPostos = -1;
    FPostos.clear();
    Filtrar();
    endResetModel();
}

// Fills the folded text cache ahead of time, so that the first keystroke in a filter does not pay
// for it. The result is ignored on purpose.
void TModeloTabelaMemoria::PrepararFiltro(int Coluna) {
    if (Coluna >= 0 && Coluna < FColunas.size() && FTabela->Active())
        Dobrados(Coluna, FTabela->RecordCount());
}

// Keeps the caches, so it suits a change of filter, order or grouping but not of the data.
void TModeloTabelaMemoria::Refiltrar() {
    beginResetModel();
    Filtrar();
    endResetModel();
}

void TModeloTabelaMemoria::DefinirFiltro(int Coluna, const QString& Padrao) {
    if (Coluna < 0 || Coluna >= FFiltros.size() || FFiltros.at(Coluna) == Padrao)
        return;
    FFiltros[Coluna] = Padrao;
    Refiltrar();
}

void TModeloTabelaMemoria::LimparFiltros() {
    for (QString& f : FFiltros)
        f.clear();
    Refiltrar();
}

bool TModeloTabelaMemoria::Filtrado() const {
    for (const QString& f : FFiltros)
        if (!f.isEmpty())
            return true;
    return false;
}

// Gives -1 for a column out of range, which callers treat like a column without a field.
int TModeloTabelaMemoria::CampoDaColuna(int Coluna) const {
    return FIndicesCampos.value(Coluna, -1);
}

// Must run inside a model reset, because it replaces the rows that the views know. FLinhas is
// built in table order each time, which is what the stable sorts that follow fall back on.
void TModeloTabelaMemoria::Filtrar() {
    FIndicesCampos.clear();
    for (const TColunaGrade& c : FColunas)
        FIndicesCampos << FTabela->FieldIndex(c.Campo);
    FLinhas.clear();
    if (!FTabela->Active())
        return;
    const int total = FTabela->RecordCount();
    FLinhas.reserve(total);
    // The folded display texts of a filtered column are kept until the rows are reloaded, so
    // that a keystroke only runs the pattern; the pattern is folded once.
    FDobrados.resize(FColunas.size());
    QVector<int> ativas;
    QStringList padroes;
    for (int c = 0; c < FColunas.size(); ++c) {
        if (FFiltros.at(c).isEmpty())
            continue;
        // Called for its effect: it fills the FDobrados entry that the loop below reads.
        Dobrados(c, total);
        ativas << c;
        padroes << FFiltros.at(c).toCaseFolded() + QLatin1Char('*');
    }
    for (int p = 0; p < total; ++p) {
        bool aceita = true;
        // A record must pass every active filter; the first one that fails ends the test.
        for (int k = 0; k < ativas.size() && aceita; ++k)
            aceita = Casar(FDobrados.at(ativas.at(k)).at(p), 0, padroes.at(k), 0);
        if (aceita)
            FLinhas << p;
    }
    // The order matters: Agrupar sorts stably over the result of Ordenar, so the chosen sort
    // survives inside each group.
    Ordenar();
    Agrupar();
    Resumir();
}

// A cached column counts as valid when it has Total entries, so an edit that keeps the record
// count must clear FDobrados. The reference returned holds only until FDobrados is cleared or
// resized.
const QVector<QString>& TModeloTabelaMemoria::Dobrados(int Coluna, int Total) {
    // setData empties the whole cache, so grouping or PrepararFiltro may find it shorter than the
    // column list.
    if (FDobrados.size() < FColunas.size())
        FDobrados.resize(FColunas.size());
    QVector<QString>& dobrados = FDobrados[Coluna];
    if (dobrados.size() != Total) {
        const int campo = FIndicesCampos.value(Coluna, -1);
        const QString formato = campo >= 0 ? FTabela->FieldDef(campo).displayFormat : QString();
        dobrados.resize(Total);
        for (int p = 0; p < Total; ++p)
            dobrados[p] = campo < 0 ? QString()
                          : FTextoCampo
                              ? TextoValor(p, campo).toCaseFolded()
                              : TextoExibicao(FTabela->ValueAt(p, campo), formato).toCaseFolded();
    }
    return dobrados;
}

// Text sorting and group ordering share this collator, so both follow the same alphabet. It is
// built once, on first use. Digits compare as characters, so "10" comes before "9".
const QCollator& CollatorLista() {
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Portuguese, QLocale::Brazil)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

void TModeloTabelaMemoria::sort(int column, Qt::SortOrder order) {
    // A column out of range becomes -1, which stands for table order.
    const int coluna = column >= 0 && column < FColunas.size() ? column : -1;
    // Without a sort column the direction has no effect, so changing only that is not worth a
    // reset.
    if (coluna == FColunaOrdem && (coluna < 0 || order == FOrdem))
        return;
    FColunaOrdem = coluna;
    FOrdem = order;
    // Going through Filtrar starts again from table order, so ties do not keep traces of the
    // previous sort and clearing the sort restores the table's own order.
    Refiltrar();
}

QString TModeloTabelaMemoria::TextoOrdem() const {
    if (FColunaOrdem < 0)
        return {};
    // Column 2 in descending order gives "2:1;".
    return QStringLiteral("%1:%2;").arg(FColunaOrdem).arg(FOrdem == Qt::DescendingOrder ? 1 : 0);
}

// Only one column's ranks are kept at a time, valid for that column and record count. They cover
// the whole table and not just the filtered rows, so a new filter can reuse them.
const std::vector<int>& TModeloTabelaMemoria::PostosTexto(int Coluna, int Total) {
    if (FColunaPostos != Coluna || int(FPostos.size()) != Total) {
        // Every table position gets the rank of its text in Portuguese order (equal texts
        // share a rank), so that each later sort of the column, either way and over any
        // filter, compares integers.
        const int campo = CampoDaColuna(Coluna);
        const QCollator& collator = CollatorLista();
        // A sort key does the costly collation work once per text instead of once per comparison.
        std::vector<QCollatorSortKey> chaves;
        chaves.reserve(size_t(Total));
        for (int p = 0; p < Total; ++p)
            chaves.push_back(collator.sortKey(FTabela->ValueAt(p, campo).toString()));
        std::vector<int> ordem(static_cast<size_t>(Total));
        for (int p = 0; p < Total; ++p)
            ordem[size_t(p)] = p;
        std::sort(ordem.begin(), ordem.end(),
                  [&](int a, int b) { return chaves[size_t(a)].compare(chaves[size_t(b)]) < 0; });
        FPostos.assign(size_t(Total), 0);
        int posto = 0;
        for (size_t i = 0; i < ordem.size(); ++i) {
            // The rank rises only when the key changes: "b", "a", "B" get 1, 0, 1. Sharing a rank
            // lets the stable sort keep the order of equal texts.
            if (i > 0 && chaves[size_t(ordem[i - 1])].compare(chaves[size_t(ordem[i])]) != 0)
                ++posto;
            FPostos[size_t(ordem[i])] = posto;
        }
        FColunaPostos = Coluna;
    }
    return FPostos;
}

namespace {

// A value of a non-text column reduced to a number that orders exactly: integers, money (its
// raw scaled integer), dates and times as integers; other numbers as doubles.
struct TChaveValor {
    int Classe = 0;  // 0 empty, 1 integer, 2 real
    qint64 Inteiro = 0;
    double Real = 0;
};

// Only the member that Classe points to is filled in; the other stays at zero.
TChaveValor ChaveValor(const QVariant& v) {
    TChaveValor k;
    if (v.isNull() || !v.isValid())
        return k;
    if (v.metaType() == QMetaType::fromType<platform::base::Currency>()) {
        k.Classe = 1;
        k.Inteiro = v.value<platform::base::Currency>().Raw();
        return k;
    }
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UInt:
        case QMetaType::Bool:
            k.Classe = 1;
            k.Inteiro = v.toLongLong();
            return k;
        case QMetaType::ULongLong:
            k.Classe = 1;
            // Values above the signed range are held at its maximum; a plain cast would make them
            // negative and sort them first.
            k.Inteiro = qint64(std::min<quint64>(v.toULongLong(), quint64(LLONG_MAX)));
            return k;
        case QMetaType::QDate:
            k.Classe = 1;
            k.Inteiro = v.toDate().toJulianDay();
            return k;
        case QMetaType::QDateTime:
            k.Classe = 1;
            k.Inteiro = v.toDateTime().toMSecsSinceEpoch();
            return k;
        case QMetaType::QTime:
            k.Classe = 1;
            k.Inteiro = v.toTime().msecsSinceStartOfDay();
            return k;
        default:
            k.Classe = 2;
            // A value that cannot be read as a number gives 0 here.
            k.Real = v.toDouble();
            return k;
    }
}

// Returns -1, 0 or 1. Empty values come before all others, so they lead an ascending sort and end
// a descending one.
int Comparar(const TChaveValor& a, const TChaveValor& b) {
    if (a.Classe != b.Classe) {
        if (a.Classe == 0 || b.Classe == 0)
            return a.Classe == 0 ? -1 : 1;
        // An integer and a real of one column: compare as reals.
        const double x = a.Classe == 1 ? double(a.Inteiro) : a.Real;
        const double y = b.Classe == 1 ? double(b.Inteiro) : b.Real;
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.Classe == 1)
        return a.Inteiro < b.Inteiro ? -1 : (b.Inteiro < a.Inteiro ? 1 : 0);
    if (a.Classe == 2)
        return a.Real < b.Real ? -1 : (b.Real < a.Real ? 1 : 0);
    // Both are empty, so they tie and keep their order.
    return 0;
}

bool CampoTexto(platform::db::FieldType tipo) {
    using platform::db::FieldType;
    // Any type outside the negated list counts as text, so a field type added later is sorted by
    // its text until it is listed here.
    return tipo == FieldType::Char || tipo == FieldType::VarChar || tipo == FieldType::Unknown ||
           !(tipo == FieldType::SmallInt || tipo == FieldType::Integer ||
             tipo == FieldType::BigInt || tipo == FieldType::Numeric || tipo == FieldType::Float ||
             tipo == FieldType::Double || tipo == FieldType::Date || tipo == FieldType::Time ||
             tipo == FieldType::Timestamp);
}

}  // namespace

void TModeloTabelaMemoria::Ordenar() {
    const int campo = CampoDaColuna(FColunaOrdem);
    if (FColunaOrdem < 0 || campo < 0 || FLinhas.size() < 2)
        return;
    const bool desc = FOrdem == Qt::DescendingOrder;
    const int total = FTabela->RecordCount();
    if (CampoTexto(FTabela->FieldDef(campo).type)) {
        // The ranks are indexed by table position, which is what FLinhas holds.
        const std::vector<int>& postos = PostosTexto(FColunaOrdem, total);
        std::stable_sort(FLinhas.begin(), FLinhas.end(), [&](int a, int b) {
            const int pa = postos[size_t(a)];
            const int pb = postos[size_t(b)];
            // Descending order swaps the comparison instead of reversing the result, so equal
            // records keep table order in both directions.
            return desc ? pa > pb : pa < pb;
        });
        return;
    }
    // Sized for the whole table so that a table position indexes it directly, but only the rows
    // that passed the filters get a key.
    std::vector<TChaveValor> chaves(static_cast<size_t>(total));
    for (int p : FLinhas)
        chaves[size_t(p)] = ChaveValor(FTabela->ValueAt(p, campo));
    std::stable_sort(FLinhas.begin(), FLinhas.end(), [&](int a, int b) {
        const int c = Comparar(chaves[size_t(a)], chaves[size_t(b)]);
        return desc ? c > 0 : c < 0;
    });
}

// With groups the way is view row, FExibicao, FLinhas, table position: for FExibicao -1, 0, 1, -2,
// view row 2 leads to entry 1 of FLinhas. Group rows and rows out of range give -1.
int TModeloTabelaMemoria::PosicaoTabela(int Linha) const {
    if (Agrupado() && !FGrupos.isEmpty()) {
        const int e = FExibicao.value(Linha, -1);
        return e >= 0 ? FLinhas.at(e) : -1;
    }
    return FLinhas.value(Linha, -1);
}

// The inverse of PosicaoTabela, by linear search. It gives -1 for a record that is filtered out or
// sits in a collapsed group.
int TModeloTabelaMemoria::LinhaDaPosicao(int Posicao) const {
    const int indice = int(FLinhas.indexOf(Posicao));
    if (indice < 0 || !Agrupado() || FGrupos.isEmpty())
        return indice;
    return int(FExibicao.indexOf(indice));
}

QString TModeloTabelaMemoria::TextoRegistro(int Posicao, int Coluna) const {
    const int campo = CampoDaColuna(Coluna);
    if (Posicao < 0 || campo < 0)
        return {};
    return TextoValor(Posicao, campo);
}

QString TModeloTabelaMemoria::TextoValor(int Posicao, int Campo) const {
    const QVariant valor = FTabela->ValueAt(Posicao, Campo);
    if (FTextoCampo) {
        const QString texto = FTextoCampo(Posicao, Campo, valor);
        // A null string means that the callback leaves this value to the standard format; an empty
        // non-null string is shown as blank.
        if (!texto.isNull())
            return texto;
    }
    return TextoExibicao(valor, FTabela->FieldDef(Campo).displayFormat);
}

QString TModeloTabelaMemoria::Texto(int Linha, int Coluna) const {
    // A group row has its caption in column 0 only, as title, value and record count, for instance
    // "Cidade: Recife (12)".
    if (const TGrupo* g = GrupoDaLinha(Linha)) {
        if (Coluna != 0)
            return {};
        const int coluna = FAgrupamento.value(g->Nivel);
        return QStringLiteral("%1: %2 (%3)")
            .arg(FColunas.value(coluna).Titulo, g->Valor)
            .arg(g->Fim - g->Inicio);
    }
    return TextoRegistro(PosicaoTabela(Linha), Coluna);
}

int TModeloTabelaMemoria::LocalizarIncremental(int Coluna, const QString& Prefixo,
                                               int Inicio) const {
    const int n = rowCount();
    if (n == 0 || Prefixo.isEmpty())
        return -1;
    const int partida = Inicio < 0 || Inicio >= n ? 0 : Inicio;
    for (int k = 0; k < n; ++k) {
        // The search starts at partida itself and wraps round: with 5 rows and a start at 3 it
        // visits 3, 4, 0, 1, 2.
        const int linha = (partida + k) % n;
        // Group captions are passed over, and records in collapsed groups are not found, as they
        // have no view row.
        if (!EhGrupo(linha) && Texto(linha, Coluna).startsWith(Prefixo, Qt::CaseInsensitive))
            return linha;
    }
    return -1;
}

int TModeloTabelaMemoria::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in a flat table.
    if (parent.isValid())
        return 0;
    return Agrupado() && !FGrupos.isEmpty() ? int(FExibicao.size()) : int(FLinhas.size());
}

int TModeloTabelaMemoria::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FColunas.size());
}

QVariant TModeloTabelaMemoria::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Group rows are answered first and return for every role, so the check box and colour code
    // below sees only records.
    if (const TGrupo* g = GrupoDaLinha(index.row())) {
        switch (role) {
            case Qt::DisplayRole:
                // Nested groups are indented; a collapsed group shows "+", an open one "-".
                return index.column() == 0
                           ? QString(g->Nivel * 4, QLatin1Char(' ')) +
                                 (FContraidos.contains(g->Caminho) ? QStringLiteral("+ ")
                                                                   : QStringLiteral("- ")) +
                                 Texto(index.row(), 0)
                           : QString();
            case Qt::BackgroundRole:
                return QColor(0xD8, 0xE4, 0xF0);
            case Qt::FontRole: {
                QFont f;
                f.setBold(true);
                return f;
            }
            default:
                return {};
        }
    }
    const auto marcacao = FMarcacoes.constFind(index.column());
    if (marcacao != FMarcacoes.constEnd()) {
        // A check column shows only its box, without the stored value beside it.
        if (role == Qt::DisplayRole)
            return QString();
        if (role == Qt::CheckStateRole) {
            const std::optional<bool> estado = EstadoMarcacao(index);
            // A cell without a state is drawn unchecked; flags disables it as well.
            return estado.value_or(false) ? Qt::Checked : Qt::Unchecked;
        }
    }
    switch (role) {
        case Qt::DisplayRole:
            return Texto(index.row(), index.column());
        case Qt::BackgroundRole:
            // Zebra rows: white and light grey.
            return index.row() % 2 == 0 ? QColor(Qt::white) : QColor(0xE0, 0xE0, 0xE0);
        case Qt::ForegroundRole:
            if (FCorRegistro) {
                const int posicao = PosicaoTabela(index.row());
                if (posicao >= 0) {
                    const QColor cor = FCorRegistro(posicao);
                    // An invalid colour from the callback means no colour of its own, and the
                    // default below applies.
                    if (cor.isValid())
                        return cor;
                }
            }
            return QColor(Qt::blue);
        default:
            return {};
    }
}

void TModeloTabelaMemoria::DefinirMarcacao(int Coluna, TMarcacaoColuna Marcacao) {
    beginResetModel();
    // Insert replaces an earlier setting of the same column.
    FMarcacoes.insert(Coluna, std::move(Marcacao));
    endResetModel();
}

std::optional<bool> TModeloTabelaMemoria::EstadoMarcacao(const QModelIndex& Indice) const {
    const auto marcacao = FMarcacoes.constFind(Indice.column());
    const int posicao = PosicaoTabela(Indice.row());
    const int campo = CampoDaColuna(Indice.column());
    // No value means that the cell has no check state: a group row, a column without a field or a
    // check setting, or one without the Estado callback.
    if (marcacao == FMarcacoes.constEnd() || posicao < 0 || campo < 0 || !marcacao->Estado)
        return std::nullopt;
    return marcacao->Estado(FTabela->ValueAt(posicao, campo));
}

Qt::ItemFlags TModeloTabelaMemoria::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const auto marcacao = FMarcacoes.constFind(index.column());
    if (!index.isValid() || marcacao == FMarcacoes.constEnd() || EhGrupo(index.row()))
        return f;
    if (!EstadoMarcacao(index).has_value())
        return f & ~Qt::ItemIsEnabled;
    // Without the Valor callback there is no way to turn a tick into a field value, so the box can
    // be seen but not changed.
    if (marcacao->Valor)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool TModeloTabelaMemoria::setData(const QModelIndex& index, const QVariant& value, int role) {
    const auto marcacao = FMarcacoes.constFind(index.column());
    if (role != Qt::CheckStateRole || marcacao == FMarcacoes.constEnd() || !marcacao->Valor ||
        !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    const int posicao = PosicaoTabela(index.row());
    const int campo = CampoDaColuna(index.column());
    // Writing needs the table to stand on the record, so the current one is remembered and
    // restored after the write.
    const int atual = FTabela->RecNo();
    if (!FTabela->MoveTo(posicao))
        return false;
    FTabela->SetValue(FTabela->FieldDef(campo).name, marcacao->Valor(value.toInt() == Qt::Checked));
    FTabela->MoveTo(atual);
    // The folded texts of the filters and the sort ranks are taken again when next needed.
    FDobrados.clear();
    FColunaPostos = -1;
    FPostos.clear();
    // Only this cell is announced. The row keeps its place, even if the new value would sort or
    // filter differently, until Filtrar next runs.
    emit dataChanged(index, index, {Qt::CheckStateRole, Qt::DisplayRole});
    return true;
}

// Ticks or clears a box from code by way of setData, so the same checks and cache clearing apply.
// It returns false when the box cannot be changed.
bool TModeloTabelaMemoria::AlternarMarcacao(const QModelIndex& Indice) {
    if (!Indice.isValid() || !(flags(Indice) & Qt::ItemIsUserCheckable))
        return false;
    const bool marcado = EstadoMarcacao(Indice).value_or(false);
    return setData(Indice, marcado ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QVariant TModeloTabelaMemoria::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < FColunas.size())
        return FColunas.at(section).Titulo;
    // Row headers and other roles get the standard answer of Qt.
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace platform::ui
