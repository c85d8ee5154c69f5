#pragma once

// The building steps the finance report tabs share: the filter panel's lists, date editors,
// captions and the party's key with its search button, the company heading's dataset and the
// report's title and file name (internal to the report tabs).
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/report/report_dataset.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <memory>

namespace finance::leiaute {

// A date editor of the filter panel, the date (today by default) in it.
inline platform::ui::TEditorData* EditorData(QWidget* Pai, const char* Nome,
                                             const QDate& Data = QDate::currentDate()) {
    auto* e = new platform::ui::TEditorData(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->DefinirData(Data);
    return e;
}

// A list of the filter panel with its items.
inline QComboBox* Lista(QWidget* Pai, const char* Nome, const QStringList& Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems(Itens);
    return c;
}

// The caption (the editor its buddy) and the editor under it.
inline void Rotulo(QWidget* Pai, QVBoxLayout* l, const QString& Texto, QWidget* Editor) {
    auto* r = new QLabel(Texto, Pai);
    r->setBuddy(Editor);
    l->addWidget(r);
    l->addWidget(Editor);
}

// The party's key (code or CNPJ/CPF, 18 characters) and its "..." search button on one row.
inline QWidget* LinhaParte(QWidget* Pai, const char* NomeChave, QLineEdit*& Chave,
                           const char* NomeBusca, QPushButton*& Busca, const QString& Dica) {
    auto* parte = new QWidget(Pai);
    auto* lp = new QHBoxLayout(parte);
    lp->setContentsMargins(0, 0, 0, 0);
    Chave = new QLineEdit(parte);
    Chave->setObjectName(QLatin1String(NomeChave));
    Chave->setMaxLength(18);
    Busca = new QPushButton(QStringLiteral("..."), parte);
    Busca->setObjectName(QLatin1String(NomeBusca));
    Busca->setToolTip(Dica);
    Busca->setFixedWidth(32);
    lp->addWidget(Chave, 1);
    lp->addWidget(Busca);
    return parte;
}

// Esc empties a filter list: back to Vazio (-1 none, 0 the first item); with SoPreenchida a
// list already there lets the key through.
class TLimparComEsc : public QObject {
public:
    TLimparComEsc(QObject* Dono, int Vazio, bool SoPreenchida)
        : QObject(Dono), FVazio(Vazio), FSoPreenchida(SoPreenchida) {}

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Evento->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(Evento)->key() != Qt::Key_Escape)
            return false;
        auto* c = qobject_cast<QComboBox*>(Objeto);
        if (!c || (FSoPreenchida && c->currentIndex() == FVazio))
            return false;
        c->setCurrentIndex(FVazio);
        return true;
    }

private:
    int FVazio;
    bool FSoPreenchida;
};

// "DBEmpresa": the company's name and address, one row.
inline std::shared_ptr<platform::report::ReportDataset> DadosEmpresa(const QString& Empresa,
                                                                     const QString& Endereco,
                                                                     const QString& Numero,
                                                                     const QString& Complemento) {
    auto empresa = std::make_shared<platform::report::ReportDataset>(
        QStringLiteral("DBEmpresa"),
        QStringList{"EMP_RAZAOSOCIAL", "EMP_ENDERECO", "EMP_NUMERO", "EMP_COMPLEMENTO"});
    empresa->AppendRow({Empresa, Endereco, Numero, Complemento});
    return empresa;
}

// The report's variables Titulo (the heading's line) and NomeArquivo (the exported file).
inline void NomearRelatorio(framework::TRelatorio& Relatorio, const QString& Titulo,
                            const QString& Arquivo) {
    Relatorio.Dados.variables.insert(QStringLiteral("Titulo"), Titulo);
    Relatorio.Dados.variables.insert(QStringLiteral("NomeArquivo"), Arquivo);
}

}  // namespace finance::leiaute
