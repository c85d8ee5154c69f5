// The grouping of the memory table model (the group rows, their folding and the rows shown)
// and the summaries of its columns.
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

// Filtrar calls this after Ordenar, so the rows arrive in the chosen sort order. FLinhas itself is
// reordered here: the Inicio and Fim of a group are indexes into the new FLinhas, not table
// positions.
void TModeloTabelaMemoria::Agrupar() {
    FGrupos.clear();
    FExibicao.clear();
    QVector<int> colunas;
    for (int c : FAgrupamento)
        if (c >= 0 && c < FColunas.size())
            colunas << c;
    // An empty FGrupos is how the rest of the model knows that rows are shown flat, straight from
    // FLinhas.
    if (colunas.isEmpty() || FLinhas.isEmpty())
        return;
    // Every group text gets its rank among the distinct texts of its column (case ignored);
    // the records are then ordered by their ranks, stably, so that rows keep their order
    // inside a group.
    const int k = int(colunas.size());
    const int n = int(FLinhas.size());
    const int total = FTabela->RecordCount();
    // One flat table of n rows by k levels: the rank of row i at level g is at i * k + g, so with
    // two levels row 3 uses places 6 and 7.
    QVector<int> ranks(n * k);
    for (int g = 0; g < k; ++g) {
        const QVector<QString>& dobrados = Dobrados(colunas.at(g), total);
        QHash<QString, int> ids;
        QVector<int> idDaLinha(n);
        QVector<const QString*> distintos;
        for (int i = 0; i < n; ++i) {
            const QString& t = dobrados.at(FLinhas.at(i));
            auto it = ids.constFind(t);
            if (it == ids.constEnd()) {
                it = ids.insert(t, int(distintos.size()));
                // Pointers into the cached column save copying the texts. They are used only in
                // this pass, before the next column may fill its own cache.
                distintos << &t;
            }
            idDaLinha[i] = it.value();
        }
        QVector<int> ordemIds(distintos.size());
        for (int d = 0; d < ordemIds.size(); ++d)
            ordemIds[d] = d;
        const QCollator& collator = CollatorLista();
        std::sort(ordemIds.begin(), ordemIds.end(), [&](int a, int b) {
            const int c = collator.compare(*distintos.at(a), *distintos.at(b));
            // Texts that the collator holds equal but that differ as strings are split by plain
            // comparison, so two distinct texts never tie and each gets a rank of its own.
            return c != 0 ? c < 0 : *distintos.at(a) < *distintos.at(b);
        });
        // The inverse of ordemIds, from text id to sorted place: ordemIds 2, 0, 1 gives the ranks
        // 1, 2, 0.
        QVector<int> rank(distintos.size());
        for (int r = 0; r < ordemIds.size(); ++r)
            rank[ordemIds.at(r)] = r;
        for (int i = 0; i < n; ++i)
            ranks[i * k + g] = rank.at(idDaLinha.at(i));
    }
    QVector<int> ordem(n);
    for (int i = 0; i < n; ++i)
        ordem[i] = i;
    // Here a and b are indexes into the old FLinhas. The first level with different ranks decides.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        for (int g = 0; g < k; ++g) {
            const int ra = ranks.at(a * k + g);
            const int rb = ranks.at(b * k + g);
            if (ra != rb)
                return ra < rb;
        }
        return false;
    });
    QVector<int> linhas(n);
    // The ranks move along with their rows, so that the runs below can be read from neighbouring
    // entries.
    QVector<int> ordenados(n * k);
    for (int i = 0; i < n; ++i) {
        linhas[i] = FLinhas.at(ordem.at(i));
        for (int g = 0; g < k; ++g)
            ordenados[i * k + g] = ranks.at(ordem.at(i) * k + g);
    }
    FLinhas = linhas;
    // Groups in pre-order: runs of equal ranks at each level inside the run of the level
    // above; a group shows the text of its first row.
    const std::function<void(int, int, int, const QString&)> montar =
        [&](int nivel, int inicio, int fim, const QString& caminho) {
            int i = inicio;
            while (i < fim) {
                const int r = ordenados.at(i * k + nivel);
                int j = i + 1;
                while (j < fim && ordenados.at(j * k + nivel) == r)
                    ++j;
                // The caption keeps the case of the first row, while the key below is folded, so
                // "Sul" and "SUL" fall in one group and share one key.
                const QString valor = TextoRegistro(FLinhas.at(i), colunas.at(nivel));
                // The key joins the folded texts from the outermost level down, split by character
                // 31. FContraidos holds these keys and not group indexes, so a collapsed group
                // stays collapsed when a filter or a sort rebuilds FGrupos.
                const QString proprio = caminho.isEmpty()
                                            ? valor.toCaseFolded()
                                            : caminho + QChar(31) + valor.toCaseFolded();
                // A group is added before its children are built; MontarExibicao relies on this
                // order to skip them. The rows of the group run from i up to, but not including,
                // j.
                FGrupos.append({nivel, valor, proprio, i, j});
                if (nivel + 1 < k)
                    montar(nivel + 1, i, j, proprio);
                i = j;
            }
        };
    montar(0, 0, n, QString());
    MontarExibicao();
}

// FExibicao has one entry for each visible row: zero or more is an index into FLinhas, a negative
// value is a group. Folding changes only this list, so it can be rebuilt without sorting or
// grouping again.
void TModeloTabelaMemoria::MontarExibicao() {
    FExibicao.clear();
    if (FGrupos.isEmpty())
        return;
    const int ultimoNivel = int(FAgrupamento.size()) - 1;
    FExibicao.reserve(FLinhas.size() + FGrupos.size());
    int g = 0;
    while (g < FGrupos.size()) {
        const TGrupo& grupo = FGrupos.at(g);
        // The extra 1 keeps group 0 apart from record 0: group 0 is stored as -1 and group 4 as
        // -5.
        FExibicao << -(g + 1);
        if (FContraidos.contains(grupo.Caminho)) {
            // Skip the groups nested in this one.
            ++g;
            // Deeper groups follow their parent directly, so the first group at the same or an
            // outer level ends the skip. Their records are left out with them.
            while (g < FGrupos.size() && FGrupos.at(g).Nivel > grupo.Nivel)
                ++g;
            continue;
        }
        // Records are listed only under the innermost groups; an outer group covers the same rows
        // and would show them twice.
        if (grupo.Nivel == ultimoNivel)
            for (int i = grupo.Inicio; i < grupo.Fim; ++i)
                FExibicao << i;
        ++g;
    }
}

// Summaries run over FLinhas, so they follow the filters, while records in collapsed groups still
// count.
void TModeloTabelaMemoria::Resumir() {
    FResumos = QVector<QVariant>(FColunas.size());
    for (int c = 0; c < FColunas.size(); ++c)
        FResumos[c] = CalcularResumo(c, FColunas.at(c).Resumo);
}

QVariant TModeloTabelaMemoria::CalcularResumo(int Coluna, TResumoColuna Tipo) const {
    const int campo = CampoDaColuna(Coluna);
    if (Tipo == TResumoColuna::rcNenhum || campo < 0)
        return {};
    if (Tipo == TResumoColuna::rcContagem) {
        qint64 n = 0;
        // Only records with a value in the field are counted, so the result can be lower than the
        // number of rows.
        for (int p : FLinhas)
            if (!FTabela->ValueAt(p, campo).isNull())
                ++n;
        return n;
    }
    // Sums keep the kind of the values: whole numbers, money (exact) or floating point.
    qint64 inteiro = 0;
    qint64 moeda = 0;
    double real = 0;
    qint64 valores = 0;
    bool temMoeda = false;
    bool temReal = false;
    // The id of a custom type is given at run time, so it is compared with an if and cannot be a
    // case label.
    const int idMoeda = QMetaType::fromType<platform::base::Currency>().id();
    for (int p : FLinhas) {
        const QVariant v = FTabela->ValueAt(p, campo);
        if (v.isNull())
            continue;
        ++valores;
        const int id = v.typeId();
        if (id == idMoeda) {
            // Adding the raw scaled integers keeps money exact; a sum in double could drift in the
            // last decimals.
            moeda += v.value<platform::base::Currency>().Raw();
            temMoeda = true;
        } else if (id == QMetaType::Double || id == QMetaType::Float) {
            real += v.toDouble();
            temReal = true;
        } else {
            inteiro += v.toLongLong();
        }
    }
    // The three partial sums meet in one unit here: whole numbers 2 and 3 with a real 1.5 give
    // 6.5.
    const double soma =
        real + double(inteiro) + double(moeda) / double(platform::base::Currency::kScale);
    // Null values are not in the divisor, and a column without values gives 0.0 instead of a
    // division by zero. The mean is a double even for money.
    if (Tipo == TResumoColuna::rcMedia)
        return valores == 0 ? 0.0 : soma / double(valores);
    // A single floating point value turns the whole sum into a double.
    if (temReal)
        return soma;
    // A money column sums to money even when it has no values yet: "0,00", not "0".
    if (temMoeda ||
        (inteiro == 0 && FTabela->FieldDef(campo).type == platform::db::FieldType::Numeric))
        return QVariant::fromValue(
            platform::base::Currency::FromRaw(moeda + inteiro * platform::base::Currency::kScale));
    return inteiro;
}

// The collapsed keys belong to the old columns, so they go. Refiltrar is needed rather than
// Agrupar alone, because the old grouping has already reordered FLinhas.
void TModeloTabelaMemoria::DefinirAgrupamento(const QVector<int>& Colunas) {
    if (Colunas == FAgrupamento)
        return;
    FAgrupamento = Colunas;
    FContraidos.clear();
    Refiltrar();
}

// Undoes the coding of MontarExibicao: entry -3 is group 2. The pointer is into FGrupos and holds
// only until Agrupar runs again. A record row or a row out of range gives null.
const TModeloTabelaMemoria::TGrupo* TModeloTabelaMemoria::GrupoDaLinha(int Linha) const {
    if (FGrupos.isEmpty() || Linha < 0 || Linha >= FExibicao.size() || FExibicao.at(Linha) >= 0)
        return nullptr;
    return &FGrupos.at(-FExibicao.at(Linha) - 1);
}

bool TModeloTabelaMemoria::EhGrupo(int Linha) const {
    return GrupoDaLinha(Linha) != nullptr;
}

int TModeloTabelaMemoria::NivelGrupo(int Linha) const {
    const TGrupo* g = GrupoDaLinha(Linha);
    return g ? g->Nivel : -1;
}

// Counts records, not nested groups, whether folded or not: Inicio 4 and Fim 9 give 5.
int TModeloTabelaMemoria::QuantidadeNoGrupo(int Linha) const {
    const TGrupo* g = GrupoDaLinha(Linha);
    return g ? g->Fim - g->Inicio : 0;
}

bool TModeloTabelaMemoria::GrupoContraido(int Linha) const {
    const TGrupo* g = GrupoDaLinha(Linha);
    return g && FContraidos.contains(g->Caminho);
}

void TModeloTabelaMemoria::AlternarGrupo(int Linha) {
    const TGrupo* g = GrupoDaLinha(Linha);
    if (!g)
        return;
    beginResetModel();
    // remove tells whether the key was there, so one call both tests and opens; if it was not
    // there, the group is collapsed.
    if (!FContraidos.remove(g->Caminho))
        FContraidos.insert(g->Caminho);
    MontarExibicao();
    endResetModel();
}

void TModeloTabelaMemoria::ContrairGrupos() {
    if (FGrupos.isEmpty())
        return;
    beginResetModel();
    // Keys of all levels go in, so opening an outer group later shows its inner groups still
    // collapsed.
    for (const TGrupo& g : FGrupos)
        FContraidos.insert(g.Caminho);
    MontarExibicao();
    endResetModel();
}

void TModeloTabelaMemoria::ExpandirGrupos() {
    if (FContraidos.isEmpty())
        return;
    beginResetModel();
    // This also drops keys of groups that the current filter hides.
    FContraidos.clear();
    MontarExibicao();
    endResetModel();
}

bool TModeloTabelaMemoria::TemResumo() const {
    for (const TColunaGrade& c : FColunas)
        if (c.Resumo != TResumoColuna::rcNenhum)
            return true;
    return false;
}

QString TModeloTabelaMemoria::TextoResumo(int Coluna) const {
    const QString texto = TextoValorResumo(Resumo(Coluna));
    if (FTextoResumo && Coluna >= 0 && Coluna < FColunas.size() &&
        FColunas.at(Coluna).Resumo != TResumoColuna::rcNenhum) {
        // A null string from the callback keeps the standard text; an empty but non-null one
        // leaves the summary blank.
        const QString proprio = FTextoResumo(Coluna, texto);
        if (!proprio.isNull())
            return proprio;
    }
    return texto;
}

QString TModeloTabelaMemoria::TextoValorResumo(const QVariant& v) {
    if (!v.isValid())
        return {};
    if (v.metaType() == QMetaType::fromType<platform::base::Currency>())
        return v.value<platform::base::Currency>().ToString(2);
    // Written with a decimal comma and no thousands grouping: 1234.5 gives "1234,50".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    return QString::number(v.toLongLong());
}

}  // namespace platform::ui
