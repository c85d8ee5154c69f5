#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block B of the EFD ICMS/IPI file (ISS of the Federal District); its records follow in their own
// step.
namespace tools::sped::efd {

struct TRegistroB001 : TOpenBlocos {
    TRegistroB001() { IND_MOV = imSemDados; }
};

struct TRegistroB990 {
    int QTD_LIN_B = 0;
};

class TBloco_B : public TBlocoEfd {
public:
    TBloco_B() { Cria(); }

    TRegistroB001* RegistroB001New() { return registroB001_.get(); }
    TRegistroB001& RegistroB001() const { return *registroB001_; }
    TRegistroB990& RegistroB990() const { return *registroB990_; }

    void WriteRegistroB001() { EscreveLinhaAbertura(); }
    void WriteRegistroB990() { EscreveLinhaFechamento(); }

    void WriteAbertura() override { WriteRegistroB001(); }
    void WriteFechamento() override { WriteRegistroB990(); }
    QString Letra() const override { return QStringLiteral("B"); }
    TOpenBlocos& Abertura() const override { return *registroB001_; }
    int QtdLinhas() const override { return registroB990_->QTD_LIN_B; }
    void SetQtdLinhas(int valor) override { registroB990_->QTD_LIN_B = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registroB001_ = std::make_unique<TRegistroB001>();
        registroB990_ = std::make_unique<TRegistroB990>();
    }
    std::unique_ptr<TRegistroB001> registroB001_;
    std::unique_ptr<TRegistroB990> registroB990_;
};

}  // namespace tools::sped::efd
