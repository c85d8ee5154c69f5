#include "platform/ui/modelo_tabela_memoria.h"

#include <QColor>
#include <QDate>
#include <QDateTime>

namespace platform::ui {

namespace {

// Backtracking match of "*" and "?" on already folded texts.
bool Casar(const QString& t, int i, const QString& p, int j) {
    int estrelaP = -1;
    int estrelaT = -1;
    while (i < t.size()) {
        if (j < p.size() && (p.at(j) == QLatin1Char('?') || p.at(j) == t.at(i))) {
            ++i;
            ++j;
        } else if (j < p.size() && p.at(j) == QLatin1Char('*')) {
            estrelaP = j++;
            estrelaT = i;
        } else if (estrelaP >= 0) {
            j = estrelaP + 1;
            i = ++estrelaT;
        } else {
            return false;
        }
    }
    while (j < p.size() && p.at(j) == QLatin1Char('*'))
        ++j;
    return j == p.size();
}

bool SoZeros(const QString& formato) {
    if (formato.isEmpty())
        return false;
    for (QChar c : formato)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

}  // namespace

bool CorrespondeCuringa(const QString& Texto, const QString& Padrao) {
    if (Padrao.isEmpty())
        return true;
    return Casar(Texto.toCaseFolded(), 0, Padrao.toCaseFolded() + QLatin1Char('*'), 0);
}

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
                return (v < 0 ? QStringLiteral("-") : QString()) +
                       d.rightJustified(Formato.size(), QLatin1Char('0'));
            }
            return Valor.toString();
        case QMetaType::QDate:
            return Valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return Valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        default:
            return Valor.toString();
    }
}

TModeloTabelaMemoria::TModeloTabelaMemoria(platform::db::MemoryTable& Tabela, QObject* parent)
    : QAbstractTableModel(parent), FTabela(&Tabela) {}

void TModeloTabelaMemoria::DefinirColunas(const QVector<TColunaGrade>& Colunas) {
    beginResetModel();
    FColunas = Colunas;
    FFiltros = QStringList();
    for (int i = 0; i < FColunas.size(); ++i)
        FFiltros << QString();
    Filtrar();
    endResetModel();
}

void TModeloTabelaMemoria::Recarregar() {
    beginResetModel();
    Filtrar();
    endResetModel();
}

void TModeloTabelaMemoria::DefinirFiltro(int Coluna, const QString& Padrao) {
    if (Coluna < 0 || Coluna >= FFiltros.size() || FFiltros.at(Coluna) == Padrao)
        return;
    FFiltros[Coluna] = Padrao;
    Recarregar();
}

void TModeloTabelaMemoria::LimparFiltros() {
    for (QString& f : FFiltros)
        f.clear();
    Recarregar();
}

bool TModeloTabelaMemoria::Filtrado() const {
    for (const QString& f : FFiltros)
        if (!f.isEmpty())
            return true;
    return false;
}

int TModeloTabelaMemoria::CampoDaColuna(int Coluna) const {
    return FIndicesCampos.value(Coluna, -1);
}

void TModeloTabelaMemoria::Filtrar() {
    FIndicesCampos.clear();
    for (const TColunaGrade& c : FColunas)
        FIndicesCampos << FTabela->FieldIndex(c.Campo);
    FLinhas.clear();
    if (!FTabela->Active())
        return;
    const int total = FTabela->RecordCount();
    FLinhas.reserve(total);
    const bool filtrado = Filtrado();
    for (int p = 0; p < total; ++p) {
        bool aceita = true;
        if (filtrado) {
            for (int c = 0; c < FColunas.size() && aceita; ++c) {
                if (!FFiltros.at(c).isEmpty())
                    aceita = CorrespondeCuringa(
                        TextoExibicao(FTabela->ValueAt(p, FIndicesCampos.at(c)),
                                      FIndicesCampos.at(c) >= 0
                                          ? FTabela->FieldDef(FIndicesCampos.at(c)).displayFormat
                                          : QString()),
                        FFiltros.at(c));
            }
        }
        if (aceita)
            FLinhas << p;
    }
}

int TModeloTabelaMemoria::PosicaoTabela(int Linha) const {
    return FLinhas.value(Linha, -1);
}

int TModeloTabelaMemoria::LinhaDaPosicao(int Posicao) const {
    return FLinhas.indexOf(Posicao);
}

QString TModeloTabelaMemoria::Texto(int Linha, int Coluna) const {
    const int campo = CampoDaColuna(Coluna);
    if (Linha < 0 || Linha >= FLinhas.size() || campo < 0)
        return {};
    return TextoExibicao(FTabela->ValueAt(FLinhas.at(Linha), campo),
                         FTabela->FieldDef(campo).displayFormat);
}

int TModeloTabelaMemoria::LocalizarIncremental(int Coluna, const QString& Prefixo,
                                               int Inicio) const {
    const int n = FLinhas.size();
    if (n == 0 || Prefixo.isEmpty())
        return -1;
    const int partida = Inicio < 0 || Inicio >= n ? 0 : Inicio;
    for (int k = 0; k < n; ++k) {
        const int linha = (partida + k) % n;
        if (Texto(linha, Coluna).startsWith(Prefixo, Qt::CaseInsensitive))
            return linha;
    }
    return -1;
}

int TModeloTabelaMemoria::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FLinhas.size());
}

int TModeloTabelaMemoria::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FColunas.size());
}

QVariant TModeloTabelaMemoria::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
        case Qt::DisplayRole:
            return Texto(index.row(), index.column());
        case Qt::BackgroundRole:
            // Zebra rows: white and light grey.
            return index.row() % 2 == 0 ? QColor(Qt::white) : QColor(0xE0, 0xE0, 0xE0);
        case Qt::ForegroundRole:
            return QColor(Qt::blue);
        default:
            return {};
    }
}

QVariant TModeloTabelaMemoria::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < FColunas.size())
        return FColunas.at(section).Titulo;
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace platform::ui
