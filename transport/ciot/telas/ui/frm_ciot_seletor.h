#pragma once

#include <QString>

#include "framework/forms/ui/frm_basica_seletor.h"
#include "platform/db/memory_table.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/operacao/core/operacao_ciot.h"

class QLineEdit;
class QPushButton;

namespace platform::ui {
class TGradeDados;
}

namespace transport {

// "Selecionar CIOT integrado": a confirmed CIOT operation picked for the manifest being edited,
// either one not linked to any manifest (tractor of the manifest's plate) or one already linked,
// to this manifest or to another one for reuse.
class TfrmCIOTSeletor : public framework::TfrmBasicaSeletor {
    Q_OBJECT
public:
    explicit TfrmCIOTSeletor(QWidget* parent = nullptr);
    ~TfrmCIOTSeletor() override;

    // Shows the dialog modally over the available operations; true with the chosen one in
    // Vinculo (cleared first) when the user linked one, false otherwise.
    static bool Selecionar(QWidget* AOwner, int Numero, int Serie, const QString& Placa,
                           const TCarregarVinculosCIOT& CarregarVinculos, TVinculoCIOT& Vinculo);

    // What Selecionar sets before the first load (the plate trimmed and upper-cased).
    void Preparar(int Numero, int Serie, const QString& Placa,
                  const TCarregarVinculosCIOT& CarregarVinculos);
    // Loads one view (already linked operations or available ones) and re-applies the search.
    void Carregar(bool Vinculados);
    // Both view buttons: the linked view for "Já vinculados", the available one otherwise.
    void AlterarVisao(QPushButton* Botao);
    void Filtrar();
    // "Vincular" or a double click on a row.
    void Confirmar();

    bool Vinculados() const { return FVinculados; }
    const TVinculoCIOT& Selecionado() const { return FSelecionado; }
    const QString& Placa() const { return FPlaca; }

    platform::db::MemoryTable Lista;
    QPushButton* btDisponiveis = nullptr;
    QPushButton* btVinculados = nullptr;
    QLineEdit* edBusca = nullptr;
    platform::ui::TGradeDados* grdLista = nullptr;

protected:
    void btConfirmaClick() override;

private:
    int FNumero = 0;
    int FSerie = 0;
    QString FPlaca;
    bool FVinculados = false;
    TVinculoCIOT FSelecionado;
    TCarregarVinculosCIOT FCarregarVinculos;
};

}  // namespace transport
