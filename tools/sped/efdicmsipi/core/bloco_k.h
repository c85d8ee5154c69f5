#pragma once

#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"

// Block K of the EFD ICMS/IPI file (production and stock); its records follow in their own step.
namespace tools::sped::efd {

struct TRegistroK001 : TOpenBlocos {
    TRegistroK001() { IND_MOV = imSemDados; }
};

struct TRegistroK990 {
    int QTD_LIN_K = 0;
};

class TBloco_K : public TBlocoEfd {
public:
    TBloco_K() { Cria(); }

    TRegistroK001* RegistroK001New() { return registroK001_.get(); }
    TRegistroK001& RegistroK001() const { return *registroK001_; }
    TRegistroK990& RegistroK990() const { return *registroK990_; }

    void WriteRegistroK001() { EscreveLinhaAbertura(); }
    void WriteRegistroK990() { EscreveLinhaFechamento(); }

    void WriteAbertura() override { WriteRegistroK001(); }
    void WriteFechamento() override { WriteRegistroK990(); }
    QString Letra() const override { return QStringLiteral("K"); }
    TOpenBlocos& Abertura() const override { return *registroK001_; }
    int QtdLinhas() const override { return registroK990_->QTD_LIN_K; }
    void SetQtdLinhas(int valor) override { registroK990_->QTD_LIN_K = valor; }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        Cria();
    }

private:
    void Cria() {
        registroK001_ = std::make_unique<TRegistroK001>();
        registroK990_ = std::make_unique<TRegistroK990>();
    }
    std::unique_ptr<TRegistroK001> registroK001_;
    std::unique_ptr<TRegistroK990> registroK990_;
};

}  // namespace tools::sped::efd
