#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/efd/core/lista_registros.h"

// Block H of the EFD ICMS/IPI file: a physical inventory, its items and their complements.
namespace tools::sped::efd {

using platform::base::Currency;
using tools::sped::TDateTime;

// clang-format off
#define BO_EFD_BLOCO_H_CONTADORES(X) X(H005) X(H010) X(H011) X(H020) X(H030)
// clang-format on

struct TRegistroH011 {
    QString CNPJ;
};
using TRegistroH011List = TListaRegistros<TRegistroH011>;

struct TRegistroH020 {
    QString CST_ICMS;
    Currency BC_ICMS, VL_ICMS;
};
using TRegistroH020List = TListaRegistros<TRegistroH020>;

struct TRegistroH030 {
    double VL_ICMS_OP = 0, VL_BC_ICMS_ST = 0, VL_ICMS_ST = 0, VL_FCP = 0;
};
using TRegistroH030List = TListaRegistros<TRegistroH030>;

struct TRegistroH010 {
    QString COD_ITEM, UNID;
    double QTD = 0;
    double VL_UNIT = 0;
    Currency VL_ITEM;
    TFxIndProp IND_PROP = piInformante;
    QString COD_PART, TXT_COMPL, COD_CTA;
    double VL_ITEM_IR = 0;
    TRegistroH011List RegistroH011;
    TRegistroH020List RegistroH020;
    TRegistroH030List RegistroH030;
};

// The items of an inventory; LocalizaRegistro answers whether an item has exactly that code.
class TRegistroH010List : public TListaRegistros<TRegistroH010> {
public:
    bool LocalizaRegistro(const QString& pCOD_ITEM) const;
};

struct TRegistroH005 {
    TDateTime DT_INV = 0;
    Currency VL_INV;
    TFxMotInv MOT_INV = miFinalPeriodo;
    TRegistroH010List RegistroH010;
};
using TRegistroH005List = TListaRegistros<TRegistroH005>;

struct TRegistroH001 : TOpenBlocos {
    TRegistroH001() { IND_MOV = imSemDados; }
    TRegistroH005List RegistroH005;
};

struct TRegistroH990 {
    int QTD_LIN_H = 0;
};

// The block H writer. The form of H005 and the complements written depend on the layout
// version and profile of block 0 and on the block's period; records stay in the tree after
// writing until LimpaRegistros.
class TBloco_H : public TBlocoEfd {
public:
    TBloco_H();
    ~TBloco_H() override;

    void LimpaRegistros() override;

    TRegistroH001* RegistroH001New() { return registroH001_.get(); }
    TRegistroH001& RegistroH001() const { return *registroH001_; }
    TRegistroH990& RegistroH990() const { return *registroH990_; }

    // H010 without H005, and H011, H020 or H030 without H010 in the last H005, raise the
    // plain error naming both records; without any H005 the defined EFxSPEDFiscalException.
    TRegistroH005* RegistroH005New();
    TRegistroH010* RegistroH010New();
    TRegistroH011* RegistroH011New();
    TRegistroH020* RegistroH020New();
    TRegistroH030* RegistroH030New();

    void WriteRegistroH001();
    void WriteRegistroH990();

#define BO_EFD_CONTADOR_H(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_H_CONTADORES(BO_EFD_CONTADOR_H)
#undef BO_EFD_CONTADOR_H

    int Contagem(const QString& registro) const override;

    void WriteAbertura() override {
        WriteRegistroH001();
    }
    void WriteFechamento() override {
        WriteRegistroH990();
    }
    QString Letra() const override {
        return QStringLiteral("H");
    }
    TOpenBlocos& Abertura() const override {
        return *registroH001_;
    }
    int QtdLinhas() const override {
        return registroH990_->QTD_LIN_H;
    }
    void SetQtdLinhas(int valor) override {
        registroH990_->QTD_LIN_H = valor;
    }

private:
    void CriaRegistrosH();
    void WriteRegistroH005();
    void WriteRegistroH010(const TRegistroH005& pai);

    std::unique_ptr<TRegistroH001> registroH001_;
    std::unique_ptr<TRegistroH990> registroH990_;
};

}  // namespace tools::sped::efd
