#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

#include <functional>

class QComboBox;
class QLineEdit;

namespace platform::ui {
class TEditorData;
}

namespace transport {

// "Nota Fiscal": one paper note (models 01/01A, loose or producer's note) of a CT-e, typed on
// a working row of its own; only Aplicar writes it into the CT-e editor's list of notes.
class TfrmCTeNFCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCTeNFCadastro(QWidget* parent = nullptr);

    // The list of notes (its current row for an edit), the CT-e's CFOP list and whether the
    // note is new.
    void Preparar(platform::db::MemoryTable& Origem, platform::db::MemoryTable& FonteCFOP,
                  bool Inclusao);
    // Checks the working row and writes it into Destino, whose row is then posted through
    // Postar (the CT-e editor's check of the list); on a failure the list's row is cancelled
    // and the failure passes on, the working row kept as typed.
    void Aplicar(platform::db::MemoryTable& Destino, bool Inclusao,
                 const std::function<void(platform::db::MemoryTable&)>& Postar);

    platform::db::MemoryTable& Rascunho() { return FRascunho; }

    QLineEdit* edSerie = nullptr;
    QLineEdit* edNumero = nullptr;
    platform::ui::TEditorData* edEmissao = nullptr;
    QComboBox* cbCFOP = nullptr;
    QComboBox* cbModelo = nullptr;
    QLineEdit* edRomaneio = nullptr;
    QLineEdit* edPedido = nullptr;
    QLineEdit* edBaseICMS = nullptr;
    QLineEdit* edICMS = nullptr;
    QLineEdit* edBaseICMSST = nullptr;
    QLineEdit* edICMSST = nullptr;
    QLineEdit* edPeso = nullptr;
    QLineEdit* edPin = nullptr;
    QLineEdit* edProdutos = nullptr;
    QLineEdit* edValorNota = nullptr;

    static const QStringList& CamposNota();
    static const QStringList& CamposObrigatoriosNota();

private:
    void Exibir();
    void Escrever(const QString& Campo, const QVariant& Valor);

    platform::db::MemoryTable FRascunho;
    QVector<std::pair<QString, QLineEdit*>> FTextos;
};

}  // namespace transport
