#pragma once

#include "framework/forms/ui/frm_basico.h"
#include "framework/startup/store/dtm_conn.h"

#include <QByteArray>

class QLabel;
class QPushButton;
class QSlider;

namespace products {

// "Foto da Mercadoria": the one picture of a product, shown fitted with a zoom bar; a file is
// loaded, a picture pasted or the picture cleared, and Confirm writes it in a transaction of
// its own. The file's bytes are kept as loaded (JPEG, PNG or BMP); a pasted picture as PNG.
class TfrmProdutoFoto : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmProdutoFoto(int IdProduto, QWidget* parent = nullptr,
                    const QString& Definicao = framework::kDefinicaoConexao);

    // "Código do produto não foi informado" for a code below 1; otherwise the modal dialog.
    static void ShowFoto(QWidget* Owner, int AIdProduto);

    // Reads the product's picture; false (error shown) on failure.
    bool Carregar();
    QByteArray Imagem() const { return FImagem; }
    // A picture Qt cannot read is refused with a message and nothing changes.
    void DefinirImagem(const QByteArray& Bytes);
    bool Alterada() const { return FAlterada; }

    QLabel* lbImagem = nullptr;
    QSlider* slZoom = nullptr;
    QPushButton* btCarregar = nullptr;
    QPushButton* btColar = nullptr;
    QPushButton* btLimpar = nullptr;

protected:
    void btConfirmaClick() override;

private:
    void Mostrar();

    int FIdProduto = 0;
    QString FDefinicao;
    QByteArray FImagem;
    bool FAlterada = false;
};

inline const QString kProdutoNaoInformado = QStringLiteral("Código do produto não foi informado");
inline const QString kFotoInvalida =
    QStringLiteral("O arquivo escolhido não é uma imagem que o sistema consiga ler.");

}  // namespace products
