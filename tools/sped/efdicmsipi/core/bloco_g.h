#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block G of the EFD ICMS/IPI file (CIAP); its records follow in their own step.
namespace tools::sped::efd {

struct TRegistroG001 : TOpenBlocos {
    TRegistroG001() { IND_MOV = imSemDados; }
};

struct TRegistroG990 {
    int QTD_LIN_G = 0;
};

class TBloco_G : public TBlocoEfd {
public:
    TBloco_G() { Cria(); }

    TRegistroG001* RegistroG001New() { return registroG001_.get(); }
    TRegistroG001& RegistroG001() const { return *registroG001_; }
    TRegistroG990& RegistroG990() const { return *registroG990_; }

    void WriteRegistroG001() { EscreveLinhaAbertura(); }
    void WriteRegistroG990() { EscreveLinhaFechamento(); }

    void WriteAbertura() override { WriteRegistroG001(); }
    void WriteFechamento() override { WriteRegistroG990(); }
    QString Letra() const override { return QStringLiteral("G"); }
    TOpenBlocos& Abertura() const override { return *registroG001_; }
    int QtdLinhas() const override { return registroG990_->QTD_LIN_G; }
    void SetQtdLinhas(int valor) override { registroG990_->QTD_LIN_G = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registroG001_ = std::make_unique<TRegistroG001>();
        registroG990_ = std::make_unique<TRegistroG990>();
    }
    std::unique_ptr<TRegistroG001> registroG001_;
    std::unique_ptr<TRegistroG990> registroG990_;
};

}  // namespace tools::sped::efd
