/*
 * Links a print component to one slip component and works out the paths and texts that printing
 * needs. Pasta() supplies the program's folder to both NomeArquivo and ArquivoLogo, and
 * SemSeparadorFinal strips folder endings so that joining adds a single separator. The output name
 * is cached in nomeArquivoCalculado_, while the logo path is looked up again on each call.
 * Imprimir holds just the checks, so an override has to call it before it prints.
 */
#include "banking/boleto/core/fx_boleto_fc_class.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "banking/boleto/core/fx_boleto.h"

namespace banking {

namespace {

bool EhSeparador(QChar c) {
    return c == QChar('\\') || c == QChar('/');
}

QString SemSeparadorFinal(QString pasta) {
    while (!pasta.isEmpty() && EhSeparador(pasta.back())) {
        pasta.chop(1);
    }
    return pasta;
}

}  // namespace

TFxBoletoFCClass::TFxBoletoFCClass() = default;

TFxBoletoFCClass::~TFxBoletoFCClass() {
    // Unlinks first, so that the component is not left with a pointer to a destroyed object.
    SetFxBoleto(nullptr);
}

void TFxBoletoFCClass::SetFxBoleto(TFxBoleto* valor) {
    if (valor == fxBoleto_) {
        return;
    }
    TFxBoleto* antigo = fxBoleto_;
    // Cleared before the old component is told: if that call comes back here with nullptr, the
    // equality test returns at once and the two setters do not loop. The new link is likewise
    // stored before SetFxBoletoFC is called.
    fxBoleto_ = nullptr;
    if (antigo != nullptr && antigo->FxBoletoFC() == this) {
        antigo->SetFxBoletoFC(nullptr);
    }
    fxBoleto_ = valor;
    if (valor != nullptr && valor->FxBoletoFC() != this) {
        valor->SetFxBoletoFC(this);
    }
}

void TFxBoletoFCClass::SetDirLogo(const QString& valor) {
    dirLogo_ = SemSeparadorFinal(valor.trimmed());
}

QString TFxBoletoFCClass::Pasta() const {
    const QString pasta = PastaPrograma ? PastaPrograma() : QCoreApplication::applicationDirPath();
    return SemSeparadorFinal(pasta);
}

QString TFxBoletoFCClass::NomeArquivo() const {
    if (nomeArquivoCalculado_.isEmpty()) {
        // Finds the last separator of either kind. "/tmp/saida/lote.pdf" stops at 10, giving the
        // folder "/tmp/saida" and the name "lote.pdf"; with no separator fim ends at -1, so
        // Pasta() is the folder and mid(0) is the whole text.
        qsizetype fim = nomeArquivo_.size() - 1;
        while (fim >= 0 && !EhSeparador(nomeArquivo_.at(fim))) {
            --fim;
        }
        const QString pasta = fim >= 0 ? SemSeparadorFinal(nomeArquivo_.left(fim)) : Pasta();
        QString nome = nomeArquivo_.mid(fim + 1);
        if (nome.isEmpty()) {
            nome = QStringLiteral("boleto");
        }
        nomeArquivoCalculado_ = (pasta + QDir::separator() + nome).trimmed();
    }
    return nomeArquivoCalculado_;
}

void TFxBoletoFCClass::SetNomeArquivo(const QString& valor) {
    nomeArquivo_ = valor.trimmed();
    nomeArquivoCalculado_.clear();
}

void TFxBoletoFCClass::Imprimir() {
    if (fxBoleto_ == nullptr) {
        throw EFxBoleto(QStringLiteral("Componente não está associado a FxBoleto"));
    }
    if (fxBoleto_->ListadeBoletos.isEmpty()) {
        throw EFxBoleto(QStringLiteral("Lista de Boletos está vazia"));
    }
}

QString TFxBoletoFCClass::ArquivoLogo(int NumeroBanco) const {
    const QString pasta =
        dirLogo_.isEmpty() ? Pasta() + QDir::separator() + QStringLiteral("Logos") : dirLogo_;
    // Bank 1 becomes "001"; the width pads with zeros and does not cut a longer number.
    const QString base =
        pasta + QDir::separator() + QStringLiteral("%1").arg(NumeroBanco, 3, 10, QChar('0'));
    const QString png = base + QStringLiteral(".png");
    return QFileInfo::exists(png) ? png : base + QStringLiteral(".bmp");
}

void TFxBoletoFCClass::CarregaLogo(QByteArray& PictureLogo, int NumeroBanco) const {
    if (OnObterLogo) {
        OnObterLogo(PictureLogo, NumeroBanco);
        return;
    }
    QFile arquivo(ArquivoLogo(NumeroBanco));
    if (arquivo.exists() && arquivo.open(QIODevice::ReadOnly)) {
        PictureLogo = arquivo.readAll();
    }
}

QString TFxBoletoFCClass::TituloRelatorio() const {
    if (fxBoleto_ == nullptr) {
        return QStringLiteral("Boleto - ");
    }
    const TFxCedente& c = fxBoleto_->Cedente();
    return QStringLiteral("Boleto - ") + fxBoleto_->Banco().Nome() + QStringLiteral(" Ag:") +
           c.Agencia() + QStringLiteral("-") + c.AgenciaDigito + QStringLiteral(" Conta:") +
           c.Conta() + QStringLiteral("-") + c.ContaDigito;
}

QString TFxBoletoFCClass::AceiteTexto(const TFxTitulo& titulo) const {
    return titulo.FxBoleto().Banco().BancoClass().CodigoAceiteSN(titulo);
}

}  // namespace banking
