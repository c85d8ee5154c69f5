#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "platform/db/memory_table.h"

#include <QVariantList>

class QComboBox;
class QTabBar;

namespace platform::db {
class Connection;
}
namespace platform::ui {
class TGradeDados;
}

namespace tools::nfeimport {

namespace textos_busca {
inline const QString kTitulo = QStringLiteral("Caixa de Busca");
inline const QString kTodos = QStringLiteral("Todos");
}  // namespace textos_busca

// nfeimport's search dialog: the grid of a search query with its filter row and, below it, an
// alphabet bar ("Todos", "A" to "Z") over one of the searchable fields chosen in a combo.
// Confirmar, enabled only while the query has rows (also a double click), returns the key
// field's value of the current row.
class TfrmBasicaBusca : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    // A field the alphabet bar may filter on.
    struct TCampoBusca {
        QString Campo;
        QString Titulo;
    };
    // `sqlPadrao` is the caller's own statement (no typed text in it); the extra condition
    // `condicaoAux` with its bound values narrows it always.
    TfrmBasicaBusca(platform::db::Connection& conexao, const QString& sqlPadrao,
                    const QString& chave, const QVector<TCampoBusca>& campos,
                    QWidget* parent = nullptr, const QString& condicaoAux = {},
                    const QVariantList& valoresAux = {});

    platform::ui::TGradeDados* Grade() const { return grade_; }
    QTabBar* Alfabeto() const { return alfabeto_; }
    QComboBox* Campos() const { return campos_; }
    platform::db::MemoryTable& Dados() { return dados_; }

    // Reads the query again with the conditions of the tab chosen.
    void Abrir();

protected:
    virtual void AtualizarControles();
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;

private:
    platform::db::Connection& conexao_;
    QString FSQLPadrao, FChave, FCondicaoAux, FCampoTabAlfabeto;
    QVariantList valoresAux_;
    QVector<TCampoBusca> camposBusca_;
    platform::db::MemoryTable dados_;
    platform::ui::TGradeDados* grade_ = nullptr;
    QTabBar* alfabeto_ = nullptr;
    QComboBox* campos_ = nullptr;
    QWidget* barra_ = nullptr;
    bool mostrado_ = false;
};

}  // namespace tools::nfeimport
