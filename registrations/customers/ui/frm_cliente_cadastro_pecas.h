#pragma once
// The pieces the customer card's layout and its commands share: the detail grids' columns, the
// document masks, the contact opener, the accepted postal-code forms, the form rows, the cells'
// texts and the phone type drop-down.

#include "platform/db/memory_table.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

namespace registrations::ficha_cliente {

inline const QStringList kColunasTelefone{QStringLiteral("CLIF_FONE"), QStringLiteral("CLIF_TIPO"),
                                          QStringLiteral("CLIF_RAMAL"),
                                          QStringLiteral("CLIF_CONTATO")};
inline const QStringList kColunasHistorico{QStringLiteral("CLIH_DATA"),
                                           QStringLiteral("CLIH_IDUSUARIO"),
                                           QStringLiteral("CLIH_DESCRICAO")};
inline const QStringList kColunasArmas{QStringLiteral("ARMA"), QStringLiteral("CALIBRE")};

inline const QString kMascaraCNPJ = QStringLiteral("99.999.999/9999-99;_");
inline const QString kMascaraCPF = QStringLiteral("999.999.999-99;_");

inline std::function<void(const QString&)>& AbridorContato() {
    static std::function<void(const QString&)> abridor = [](const QString& alvo) {
        QDesktopServices::openUrl(QUrl(alvo));
    };
    return abridor;
}

// The postal-code forms the card accepts: 8 digits, "99999-999" or "99.999-999".
inline QString DigitosCEPAceito(const QString& Texto) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{8}|\\d{5}-\\d{3}|\\d{2}\\.\\d{3}-\\d{3})$"));
    const QString t = Texto.trimmed();
    if (!forma.match(t).hasMatch())
        return {};
    QString digitos;
    for (const QChar c : t)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

inline QGridLayout* Grade(QWidget* Pagina) {
    auto* g = qobject_cast<QGridLayout*>(Pagina->layout());
    if (!g)
        g = new QGridLayout(Pagina);
    return g;
}

inline void Adicionar(QWidget* Pagina, QLabel* Rotulo, QWidget* Editor) {
    auto* g = Grade(Pagina);
    const int linha = g->rowCount();
    g->addWidget(Rotulo, linha, 0);
    g->addWidget(Editor, linha, 1);
}

inline QString TextoCelula(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString().trimmed();
}

// The rows of a detail grid carry their row of the persistence; the blank last row, where a
// new row is typed, carries none.
inline constexpr int kLinhaNova = -1;

// The phone type column: a drop-down of the phone types' descriptions.
class TDelegadoTipoTelefone : public QStyledItemDelegate {
public:
    TDelegadoTipoTelefone(const platform::db::MemoryTable& Tipos, QObject* parent)
        : QStyledItemDelegate(parent), FTipos(Tipos) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* lista = new QComboBox(parent);
        lista->addItem(QString());
        for (int i = 0; i < FTipos.RecordCount(); ++i)
            lista->addItem(FTipos.ValueAt(i, 1).toString().trimmed());
        return lista;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        auto* lista = static_cast<QComboBox*>(editor);
        lista->setCurrentIndex(std::max(0, lista->findText(indice.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override {
        modelo->setData(indice, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    const platform::db::MemoryTable& FTipos;
};

}  // namespace registrations::ficha_cliente
