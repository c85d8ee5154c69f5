#pragma once

#include <initializer_list>

#include "framework/forms/ui/frm_basica_busca.h"
#include "platform/db/memory_table.h"

class QDateEdit;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace invoicing {

// A search window of the outgoing note with a quick-search bar over its grid (the text,
// "Buscar", "Limpar busca" and "Filtros") and a filter panel under "Filtros" (the period
// and "Limpar filtros", "Cancelar", "Aplicar"); Enter in the text searches, as "Buscar" does.
// Each window adds its own filters and columns and runs its own search.
class TfrmProcuraComFiltros : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    // Clears the text and searches again without a notice for nothing found.
    void btLimparBuscaClick();

    QLineEdit* edtTermoProcura = nullptr;
    QPushButton* btProcura = nullptr;
    QPushButton* btLimparBusca = nullptr;
    QPushButton* btFiltros = nullptr;
    QFrame* pnFiltros = nullptr;
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QPushButton* btAplicar = nullptr;
    QPushButton* btCancelarFiltros = nullptr;
    QPushButton* btLimparFiltros = nullptr;

protected:
    // One read-only column of the grid's table (a display format where given).
    struct TCampoProcura {
        TCampoProcura(const char* Nome_, platform::db::FieldType Tipo_, int Tamanho_ = 0,
                      const char* Formato_ = nullptr)
            : Nome(Nome_), Tipo(Tipo_), Tamanho(Tamanho_), Formato(Formato_) {}
        const char* Nome;
        platform::db::FieldType Tipo;
        int Tamanho;
        const char* Formato;
    };

    TfrmProcuraComFiltros(QWidget* parent, const QString& Nome, const QString& Titulo);
    // The search bar with its text field (at most Maximo characters, Dica as placeholder) and
    // three buttons; the window may add buttons to the returned row before InserirBarra.
    QHBoxLayout* MontarBarra(int Maximo, const QString& Dica);
    // The bar and, under it, the window's line of text, above the grid.
    void InserirBarra(QLabel* Linha);
    // The filter panel (hidden) and its form.
    QFormLayout* MontarPainelFiltros();
    // The "Período" row of the form: the two dates, "a" between them.
    void LinhaPeriodo(QFormLayout* Form);
    // The panel's three buttons as the form's last row.
    void BotoesFiltros(QFormLayout* Form);
    // Opens Dados with the grid's columns.
    void DefinirCampos(std::initializer_list<TCampoProcura> Campos);
    // A failed query: the grid empty and the error shown.
    void FalhaBusca(const std::exception& Erro);
    // After the rows were appended: the first one current.
    void ConcluirCarga(bool Encontrou);
    // The window's own search (Buscar(true) from Enter and "Buscar").
    virtual void Procurar(bool AvisarVazio) = 0;
    bool FormKeyDown(QKeyEvent& tecla) override;

private:
    QWidget* FBarra = nullptr;
};

}  // namespace invoicing
