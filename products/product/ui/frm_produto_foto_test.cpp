/*
 * Runs the picture dialog against the test database through one life of a picture: refused without
 * a product code, left alone when nothing changed, refused when the bytes are no picture, saved,
 * read back and cleared. The second dialog depends on what the first one wrote, so the steps
 * cannot be reordered.
 */
#include "products/product/ui/frm_produto_foto.h"

#include "platform/base/erro.h"
#include "products/product/testing/janelas_produto_teste.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace products {
namespace {

class ProdutoFotoJanelaTest : public teste::JanelasProdutoTest {};

TEST_F(ProdutoFotoJanelaTest, ShowFotoWithoutCodeAndAPictureRoundTrip) {
    try {
        TfrmProdutoFoto::ShowFoto(nullptr, 0);
        ADD_FAILURE() << "opened without a product";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), kProdutoNaoInformado);
    }
    const int p = Produto("COM FOTO NA LISTA");
    // BMP is one of the formats kept as loaded, so the stored bytes can be compared with this
    // buffer directly.
    QImage imagem(5, 4, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QByteArray bmp;
    QBuffer saida(&bmp);
    saida.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&saida, "BMP"));
    {
        TfrmProdutoFoto d(p);
        ASSERT_TRUE(d.Carregar());
        EXPECT_EQ(d.lbImagem->text(), "< Imagem da mercadoria >");
        d.btConfirma->click();
        EXPECT_NE(d.result(), QDialog::Accepted) << "nothing changed: nothing done";
        d.DefinirImagem("texto qualquer");
        EXPECT_EQ(Mensagens().last(), kFotoInvalida);
        EXPECT_FALSE(d.Alterada());
        d.DefinirImagem(bmp);
        d.btConfirma->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(banco->Scalar("select IMAGEM from TB_PRODUTO_IMAGEM where ID_PRODUTO = :P", {p})
                  .toByteArray(),
              bmp)
        << "byte for byte";
    // A fresh dialog shares no state with the first, so its picture can only have come from the
    // database.
    TfrmProdutoFoto d(p);
    ASSERT_TRUE(d.Carregar());
    EXPECT_EQ(d.Imagem(), bmp);
    EXPECT_FALSE(d.lbImagem->pixmap().isNull());
    d.btLimpar->click();
    d.btConfirma->click();
    EXPECT_TRUE(
        banco->Scalar("select IMAGEM from TB_PRODUTO_IMAGEM where ID_PRODUTO = :P", {p}).isNull());
}

}  // namespace
}  // namespace products
