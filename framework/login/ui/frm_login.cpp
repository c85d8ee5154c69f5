#include "framework/login/ui/frm_login.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/forms/ui/enter_confirma.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_registro.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace framework {

namespace {

// A padlock, open or closed.
QPixmap Cadeado(bool aberto) {
    QPixmap p(48, 48);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor cor = aberto ? QColor(0x00, 0x86, 0xCE) : QColor(0x58, 0x65, 0x75);
    g.setPen(QPen(cor, 4));
    g.setBrush(Qt::NoBrush);
    const QRectF arco(13, 4, 22, 26);
    if (aberto) {
        g.drawArc(arco.translated(8, -3), 0, 180 * 16);
        g.drawLine(QPointF(43, 11), QPointF(43, 20));
    } else {
        g.drawArc(arco, 0, 180 * 16);
        g.drawLine(QPointF(13, 17), QPointF(13, 24));
        g.drawLine(QPointF(35, 17), QPointF(35, 24));
    }
    g.setPen(Qt::NoPen);
    g.setBrush(cor);
    g.drawRoundedRect(QRectF(8, 22, 32, 22), 4, 4);
    g.setBrush(Qt::white);
    g.drawEllipse(QPointF(24, 32), 3, 3);
    return p;
}

}  // namespace

TfrmLogin::TfrmLogin(QWidget* dono, bool aVerificarUsuario, bool aVerificarAdmin,
                     const QString& aTitulo, bool aLogon, TConfigRegistro* registro,
                     std::function<QString()> chave)
    : TfrmBasicaBranco(dono),
      FConfirmacao(aVerificarUsuario, aVerificarAdmin, aLogon,
                   registro ? *registro : ConfigRegistro(), std::move(chave)) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(kLegenda);
    lbDescTela->setText(aTitulo);
    resize(420, 230);

    auto* linha = new QHBoxLayout(pnCorpo);
    linha->setContentsMargins(18, 14, 18, 10);
    imgFecha = new QLabel(pnCorpo);
    imgFecha->setObjectName(QStringLiteral("imgFecha"));
    imgFecha->setPixmap(Cadeado(false));
    imgAberto = new QLabel(pnCorpo);
    imgAberto->setObjectName(QStringLiteral("imgAberto"));
    imgAberto->setPixmap(Cadeado(true));
    linha->addWidget(imgFecha, 0, Qt::AlignTop);
    linha->addWidget(imgAberto, 0, Qt::AlignTop);
    linha->addSpacing(12);
    auto* campos = new QFormLayout;
    edUsuario = new QLineEdit(pnCorpo);
    edUsuario->setObjectName(QStringLiteral("edUsuario"));
    edSenha = new TCampoSenha(pnCorpo);
    edSenha->setObjectName(QStringLiteral("edSenha"));
    campos->addRow(QString::fromUtf8("Usuário"), edUsuario);
    campos->addRow(QStringLiteral("Senha"), edSenha);
    linha->addLayout(campos, 1);

    connect(edUsuario, &QLineEdit::textChanged, this, &TfrmLogin::AtualizarBotao);
    connect(edSenha, &QLineEdit::textChanged, this, &TfrmLogin::AtualizarBotao);
    // Enter in the password, the last field, confirms.
    ConfirmarComEnter(edSenha);
    edUsuario->clear();
    edSenha->clear();
    edUsuario->setText(FConfirmacao.UsuarioInicial());
    AtualizarBotao();
}

void TfrmLogin::AtualizarBotao() {
    const bool pode = TConfirmacaoSupervisor::PodeConfirmar(edUsuario->text(), edSenha->text());
    btConfirma->setEnabled(pode);
    imgAberto->setVisible(pode);
    imgFecha->setVisible(!pode);
}

void TfrmLogin::btConfirmaClick() {
    const TRespostaConfirmacao r = FConfirmacao.Confirmar(edUsuario->text(), edSenha->text());
    if (r.Situacao == TSituacaoConfirmacao::Confirmada) {
        FecharCom(QDialog::Accepted);
        return;
    }
    if (r.LimparSenha || r.Situacao != TSituacaoConfirmacao::Erro) {
        edSenha->clear();
    }
    edUsuario->setFocus();
    if (r.Situacao == TSituacaoConfirmacao::Erro) {
        TMensagemControl::ShowErro(r.Mensagem);
        return;
    }
    TMensagemControl::ShowCaixa(r.Mensagem, QStringLiteral("Erro"), MB_ICONERROR);
    if (r.Situacao == TSituacaoConfirmacao::TentativasEsgotadas) {
        FecharCom(QDialog::Rejected);
    }
}

bool TfrmLogin::ConfirmarSupervisor(bool RespeitarConfiguracao) {
    switch (PrepararConfirmacaoSupervisor(RespeitarConfiguracao)) {
        case TPreparoSupervisor::Dispensada:
            return true;
        case TPreparoSupervisor::SemSupervisor:
            TMensagemControl::ShowCaixa(kMensagemSemSupervisor, kTituloSemSupervisor,
                                        MB_ICONINFORMATION);
            return false;
        case TPreparoSupervisor::ExibirDialogo:
            break;
    }
    TfrmLogin dialogo(nullptr, false, true, kTituloConfirmacaoSupervisor, false);
    return dialogo.exec() == QDialog::Accepted;
}

bool SolicitarConfirmacaoSupervisor() {
    return TfrmLogin::ConfirmarSupervisor(true);
}

}  // namespace framework
