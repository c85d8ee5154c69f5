#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "tools/utilities/shortcuts/store/bd_atalhos.h"

#include <functional>

class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform::ui {
class TComboColunas;
}

namespace tools::shortcuts {

class TBotaoAtalhoProduto;

// The shortcut editor ("Configuração de botão") over one row: a new one (number 0) or a
// stored one. "Confirmar" stores it at once; the remove button deletes it after a question.
// A failed store or delete shows the database's error and keeps the window with what was
// typed.
class TfrmConfigurarBotao : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmConfigurarBotao(TBDAtalhos& bd, const TAtalho& atalho, QWidget* parent = nullptr);

    platform::ui::TComboColunas* cbxProduto = nullptr;
    QFontComboBox* cbxFonteNome = nullptr;
    QComboBox* cbxFonteCor = nullptr;
    QSpinBox* spnFonteTamanho = nullptr;
    QLineEdit* edtDescricaoBotao = nullptr;
    QLabel* lblDica = nullptr;
    QComboBox* cbxBotaoCor = nullptr;
    QLabel* imgImagem = nullptr;
    QPushButton* btnImagemBuscar = nullptr;
    QPushButton* btnImagemLimpar = nullptr;
    TBotaoAtalhoProduto* btnExemplo = nullptr;
    QPushButton* btnAtalhoRemover = nullptr;

    // The picture file chosen by "..." (empty: none); a test replaces it.
    std::function<QString()> EscolherImagem;

    // The list's row of a product (-1 when it is not an active one).
    int IndiceProduto(int codigo) const;
    // The row as it stands in the window.
    const TAtalho& Atalho() const { return FAtalho; }

    void btnAtalhoRemoverClick();
    void btnImagemBuscarClick();
    void btnImagemLimparClick();
    void AtualizarExemplo();

protected:
    void btConfirmaClick() override;

private:
    void Editar();
    void dtsAtalhoStateChange();
    void MostrarImagem();

    TBDAtalhos& FBD;
    TAtalho FAtalho;
    QList<int> FCodigos;  // the product of each row of the list
    bool FEditando = false;
    bool FCarregando = false;
};

}  // namespace tools::shortcuts
