#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block H of the EFD ICMS/IPI file (inventory); its records follow in their own step.
namespace tools::sped::efd {

struct TRegistroH001 : TOpenBlocos {
    TRegistroH001() { IND_MOV = imSemDados; }
};

struct TRegistroH990 {
    int QTD_LIN_H = 0;
};

class TBloco_H : public TBlocoEfd {
public:
    TBloco_H() { Cria(); }

    TRegistroH001* RegistroH001New() { return registroH001_.get(); }
    TRegistroH001& RegistroH001() const { return *registroH001_; }
    TRegistroH990& RegistroH990() const { return *registroH990_; }

    void WriteRegistroH001() { EscreveLinhaAbertura(); }
    void WriteRegistroH990() { EscreveLinhaFechamento(); }

    void WriteAbertura() override { WriteRegistroH001(); }
    void WriteFechamento() override { WriteRegistroH990(); }
    QString Letra() const override { return QStringLiteral("H"); }
    TOpenBlocos& Abertura() const override { return *registroH001_; }
    int QtdLinhas() const override { return registroH990_->QTD_LIN_H; }
    void SetQtdLinhas(int valor) override { registroH990_->QTD_LIN_H = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registroH001_ = std::make_unique<TRegistroH001>();
        registroH990_ = std::make_unique<TRegistroH990>();
    }
    std::unique_ptr<TRegistroH001> registroH001_;
    std::unique_ptr<TRegistroH990> registroH990_;
};

}  // namespace tools::sped::efd
