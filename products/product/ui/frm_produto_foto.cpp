/*
 * Shows a product's picture and lets the user replace it from a file or the clipboard, or clear
 * it. FImagem holds the encoded bytes, and every change goes there first, sets FAlterada and
 * redraws through Mostrar. The database is written only on confirmation, so closing the dialog
 * otherwise drops the edits. Loading and saving each open their own connection and transaction.
 */
#include "products/product/ui/frm_produto_foto.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;

TfrmProdutoFoto::TfrmProdutoFoto(int IdProduto, QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaBranco(parent), FIdProduto(IdProduto), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmProdutoFoto"));
    setWindowTitle(QStringLiteral("Foto"));
    lbDescTela->setText(QStringLiteral("Foto da Mercadoria"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    lbImagem = new QLabel(pnCorpo);
    lbImagem->setObjectName(QStringLiteral("lbImagem"));
    lbImagem->setAlignment(Qt::AlignCenter);
    lbImagem->setMinimumSize(480, 360);
    corpo->addWidget(lbImagem, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Zoom"), pnCorpo));
    slZoom = new QSlider(Qt::Horizontal, pnCorpo);
    slZoom->setObjectName(QStringLiteral("slZoom"));
    // The slider value is a percentage of the fitted size, so 100 shows the whole picture within
    // the label.
    slZoom->setRange(10, 400);
    slZoom->setValue(100);
    h->addWidget(slZoom, 1);
    btCarregar = new QPushButton(QStringLiteral("Carregar..."), pnCorpo);
    btColar = new QPushButton(QStringLiteral("Colar"), pnCorpo);
    btLimpar = new QPushButton(QStringLiteral("Limpar"), pnCorpo);
    for (QPushButton* b : {btCarregar, btColar, btLimpar}) {
        // Inside a dialog push buttons are auto-default, so Enter could otherwise trigger one of
        // these.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    corpo->addLayout(h);
    connect(slZoom, &QSlider::valueChanged, this, [this] { Mostrar(); });
    connect(btCarregar, &QPushButton::clicked, this, [this] {
        const QString arquivo =
            QFileDialog::getOpenFileName(this, QStringLiteral("Foto da Mercadoria"), QString(),
                                         QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"));
        if (arquivo.isEmpty())
            return;
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) {
            TMensagemControl::ShowErro(
                QString::fromUtf8("Não foi possível ler o arquivo %1.").arg(arquivo));
            return;
        }
        DefinirImagem(f.readAll());
    });
    connect(btColar, &QPushButton::clicked, this, [this] {
        const QImage imagem = QGuiApplication::clipboard()->image();
        if (imagem.isNull())
            return;
        // The clipboard gives decoded pixels, so they are encoded as PNG to be stored as bytes
        // like a file. If encoding fails the array stays empty and DefinirImagem refuses it.
        QByteArray png;
        QBuffer saida(&png);
        saida.open(QIODevice::WriteOnly);
        imagem.save(&saida, "PNG");
        DefinirImagem(png);
    });
    connect(btLimpar, &QPushButton::clicked, this, [this] {
        // Empty bytes mean no picture; marking the change makes confirmation store a null.
        FImagem.clear();
        FAlterada = true;
        Mostrar();
    });
}

bool TfrmProdutoFoto::Carregar() {
    try {
        auto conexao = framework::CriarConexaoTransacional(FDefinicao);
        conexao->StartTransaction();
        platform::db::Query q(*conexao);
        q.Open(QStringLiteral("select * from tb_produto_imagem where id_produto = :id_produto"),
               {FIdProduto});
        // A product without a row gets empty bytes, which Mostrar turns into the placeholder text.
        FImagem =
            q.Eof() ? QByteArray() : q.FieldByName(QStringLiteral("IMAGEM")).Value().toByteArray();
        q.Close();
        conexao->Commit();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    FAlterada = false;
    Mostrar();
    return true;
}

// Decodes the bytes only to validate them; the original encoding is what gets kept. Refused data
// leaves the current picture and FAlterada untouched.
void TfrmProdutoFoto::DefinirImagem(const QByteArray& Bytes) {
    if (Bytes.isEmpty() || QImage::fromData(Bytes).isNull()) {
        TMensagemControl::ShowErro(kFotoInvalida);
        return;
    }
    FImagem = Bytes;
    FAlterada = true;
    Mostrar();
}

void TfrmProdutoFoto::Mostrar() {
    QPixmap figura;
    if (!FImagem.isEmpty())
        figura.loadFromData(FImagem);
    if (figura.isNull()) {
        lbImagem->setPixmap({});
        lbImagem->setText(QStringLiteral("< Imagem da mercadoria >"));
        return;
    }
    // Fitted keeping the proportions, then zoomed.
    QSize alvo =
        figura.size().scaled(lbImagem->size().expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    // With a 480 by 360 label, an 800 by 600 picture fits at 480 by 360; a slider value of 50 then
    // gives 240 by 180.
    alvo = alvo * (slZoom->value() / 100.0);
    lbImagem->setText(QString());
    // Rounding can flatten a thin picture: 1000 by 1 fits a width of 480 with height 0, so each
    // side is kept at 1 or more.
    lbImagem->setPixmap(
        figura.scaled(alvo.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// With no pending change the click writes nothing and leaves the dialog open.
void TfrmProdutoFoto::btConfirmaClick() {
    if (!FAlterada)
        return;
    // Declared outside the try so the handler can still roll back; it is null when creating the
    // connection failed.
    std::unique_ptr<platform::db::Connection> conexao;
    try {
        conexao = framework::CriarConexaoTransacional(FDefinicao);
        conexao->StartTransaction();
        // Matching on ID_PRODUTO updates the product's row or inserts the first one. A cleared
        // picture is sent as a typed null, so the row stays.
        conexao->ExecSQL(QStringLiteral("update or insert into TB_PRODUTO_IMAGEM (ID_PRODUTO, "
                                        "IMAGEM) values (:ID_PRODUTO, :IMAGEM) matching "
                                        "(ID_PRODUTO)"),
                         {FIdProduto, FImagem.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                                        : QVariant(FImagem)});
        conexao->Commit();
    } catch (const std::exception& e) {
        // A failing rollback is swallowed so that the message shown is the error that stopped the
        // save.
        try {
            if (conexao && conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
        }
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // Reached only after the commit; on failure the flag stays set and the user can confirm again.
    FAlterada = false;
    FecharCom(QDialog::Accepted);
}

void TfrmProdutoFoto::ShowFoto(QWidget* Owner, int AIdProduto) {
    // An id below 1 throws to the caller before any window or connection is created.
    if (AIdProduto < 1)
        throw platform::base::EErro(kProdutoNaoInformado);
    TfrmProdutoFoto d(AIdProduto, Owner);
    if (!d.Carregar())
        return;
    d.exec();
}

}  // namespace products
