#pragma once

#include <QString>
#include <array>

namespace framework {

// The configuration editors of the settings centre, in the order of saving.
enum class TEditor {
    edEmpresa,
    edContador,
    edNFe,
    edBoleto,
    edPisCofins,
    edCfop,
    edSituacoesFiscais,
    edCIOT
};

inline constexpr int kQuantidadeEditores = 8;

// How the centre tells that an editor's data changed: a signature compared with a baseline,
// or the editor's own pending cached updates.
enum class TRastreamentoEditor { Assinatura, Cache };

struct TInfoEditor {
    TEditor Editor;
    QString Menu;    // the menu item asked of the permission test
    QString Titulo;  // names the section in the status messages
    TRastreamentoEditor Rastreamento;
};

// The editor of an index; an index outside the enumeration raises
// EArgumentOutOfRangeException "Editor de configuração inválido.".
TEditor EditorDoIndice(int indice);
const TInfoEditor& InfoEditor(TEditor editor);
const std::array<TEditor, kQuantidadeEditores>& TodosEditores();

}  // namespace framework
