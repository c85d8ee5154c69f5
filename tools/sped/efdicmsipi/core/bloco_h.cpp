/*
 * Keeps the block H inventory records in a tree under H001 and writes them as delimited lines.
 * H005 records hold H010 items, which in turn hold H011, H020 and H030; the New methods attach to
 * the last parent, so parents must be created first. Which fields and child records appear depends
 * on the layout version, the dates of the period and, for older versions, the profile in block 0.
 * H001 has to be written before H990, which closes the block.
 */
#include "tools/sped/efdicmsipi/core/bloco_h.h"

#include <QHash>

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;

// Scans the list from the start and compares the code exactly, so an empty list gives false and
// the cost grows with the number of items.
bool TRegistroH010List::LocalizaRegistro(const QString& pCOD_ITEM) const {
    for (const auto& r : *this) {
        if (r->COD_ITEM == pCOD_ITEM) {
            return true;
        }
    }
    return false;
}

namespace {

// The three forms of H005: without the reason, with the reason of profile D ("05") and with
// the reason of the record.
enum class FormaH005 { curta, perfilD, motivo };

// The code is the enum's position plus one, in two digits: position 0 gives 01 and position 4
// gives 05. Reordering the enum would change the codes written.
QString MotivoInventario(TFxMotInv valor) {
    return QString::number(static_cast<int>(valor) + 1).rightJustified(2, QChar('0'));
}

const LayoutRegistro<TRegistroH005>& LayoutH005(FormaH005 forma) {
    using C = Campos<TRegistroH005>;
    using R = TRegistroH005;
    static const auto montar = [](FormaH005 f) {
        LayoutRegistro<R> l{QStringLiteral("H005"),
                            {C::Data("DT_INV", &R::DT_INV), C::Numero("VL_INV", &R::VL_INV)}};
        if (f == FormaH005::perfilD) {
            // The function ignores the record, so a MOT_INV set by the caller has no effect in
            // this form.
            l.campos.push_back(C::Texto("MOT_INV", [](const R&) { return QStringLiteral("05"); }));
        } else if (f == FormaH005::motivo) {
            l.campos.push_back(
                C::Texto("MOT_INV", [](const R& r) { return MotivoInventario(r.MOT_INV); }));
        }
        return l;
    };
    // The array is indexed by the value of the enum, so its entries must stay in the order curta,
    // perfilD, motivo.
    static const LayoutRegistro<R> formas[] = {montar(FormaH005::curta), montar(FormaH005::perfilD),
                                               montar(FormaH005::motivo)};
    return formas[static_cast<int>(forma)];
}

// VL_ITEM_IR ends the line from 2015.
const LayoutRegistro<TRegistroH010>& LayoutH010(bool comValorIR) {
    using C = Campos<TRegistroH010>;
    using R = TRegistroH010;
    static const auto montar = [](bool ir) {
        // Quantity and unit price use fixed precisions of three and six decimals: a quantity of
        // 1.5 is written as 1,500.
        LayoutRegistro<R> l{
            QStringLiteral("H010"),
            {C::Texto("COD_ITEM", &R::COD_ITEM), C::Texto("UNID", &R::UNID),
             C::Decimais("QTD", &R::QTD, 3), C::Decimais("VL_UNIT", &R::VL_UNIT, 6),
             C::Numero("VL_ITEM", &R::VL_ITEM), C::Inteiro("IND_PROP", &R::IND_PROP),
             C::Texto("COD_PART", &R::COD_PART), C::Texto("TXT_COMPL", &R::TXT_COMPL),
             C::Texto("COD_CTA", &R::COD_CTA)}};
        if (ir) {
            l.campos.push_back(C::Numero("VL_ITEM_IR", &R::VL_ITEM_IR));
        }
        return l;
    };
    // The two forms are built together on the first call and kept, so the returned reference stays
    // valid.
    static const LayoutRegistro<R> sem = montar(false), com = montar(true);
    return comValorIR ? com : sem;
}

const LayoutRegistro<TRegistroH011>& LayoutH011() {
    using C = Campos<TRegistroH011>;
    static const LayoutRegistro<TRegistroH011> l{QStringLiteral("H011"),
                                                 {C::Texto("CNPJ", &TRegistroH011::CNPJ)}};
    return l;
}

const LayoutRegistro<TRegistroH020>& LayoutH020() {
    using C = Campos<TRegistroH020>;
    using R = TRegistroH020;
    static const LayoutRegistro<R> l{
        QStringLiteral("H020"),
        {C::Texto("CST_ICMS", &R::CST_ICMS), C::Numero("BC_ICMS", &R::BC_ICMS),
         C::Numero("VL_ICMS", &R::VL_ICMS)}};
    return l;
}

const LayoutRegistro<TRegistroH030>& LayoutH030() {
    using C = Campos<TRegistroH030>;
    using R = TRegistroH030;
    // All four values take six decimals, unlike the money fields of H020, which go through Numero.
    static const LayoutRegistro<R> l{
        QStringLiteral("H030"),
        {C::Decimais("VL_ICMS_OP", &R::VL_ICMS_OP, 6),
         C::Decimais("VL_BC_ICMS_ST", &R::VL_BC_ICMS_ST, 6),
         C::Decimais("VL_ICMS_ST", &R::VL_ICMS_ST, 6), C::Decimais("VL_FCP", &R::VL_FCP, 6)}};
    return l;
}

}  // namespace

TBloco_H::TBloco_H() {
    CriaRegistrosH();
}

TBloco_H::~TBloco_H() = default;

// Both records are replaced and the counters zeroed together, so the counts cannot describe a tree
// that is gone.
void TBloco_H::CriaRegistrosH() {
    registroH001_ = std::make_unique<TRegistroH001>();
    registroH990_ = std::make_unique<TRegistroH990>();
#define BO_EFD_ZERA_H(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_H_CONTADORES(BO_EFD_ZERA_H)
#undef BO_EFD_ZERA_H
}

// Pointers handed out by the New methods die with the tree. IND_MOV is also back at its initial
// value, so the caller has to set it again before writing new data.
void TBloco_H::LimpaRegistros() {
    registroH001_.reset();
    registroH990_.reset();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistrosH();
}

int TBloco_H::Contagem(const QString& registro) const {
    // Built once and shared by all instances, because it stores pointers to members that are
    // applied to *this.
    static const QHash<QString, int TBloco_H::*> contadores = [] {
        QHash<QString, int TBloco_H::*> h;
#define BO_EFD_MAPA_H(c) h.insert(QStringLiteral(#c), &TBloco_H::Registro##c##Count);
        BO_EFD_BLOCO_H_CONTADORES(BO_EFD_MAPA_H)
#undef BO_EFD_MAPA_H
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

TRegistroH005* TBloco_H::RegistroH005New() {
    return registroH001_->RegistroH005.New();
}
TRegistroH010* TBloco_H::RegistroH010New() {
    return UltimoPai(registroH001_->RegistroH005, "H010", "H005", true).RegistroH010.New();
}
// The outer H005 lookup runs first and lacks the direct parent flag; the H010 lookup carries it.
// H020 and H030 follow the same pattern, so the three are siblings under one item.
TRegistroH011* TBloco_H::RegistroH011New() {
    TRegistroH005& h005 = UltimoPai(registroH001_->RegistroH005, "H011", "H005");
    return UltimoPai(h005.RegistroH010, "H011", "H010", true).RegistroH011.New();
}
TRegistroH020* TBloco_H::RegistroH020New() {
    TRegistroH005& h005 = UltimoPai(registroH001_->RegistroH005, "H020", "H005");
    return UltimoPai(h005.RegistroH010, "H020", "H010", true).RegistroH020.New();
}
TRegistroH030* TBloco_H::RegistroH030New() {
    TRegistroH005& h005 = UltimoPai(registroH001_->RegistroH005, "H030", "H005");
    return UltimoPai(h005.RegistroH010, "H030", "H010", true).RegistroH030.New();
}

void TBloco_H::WriteRegistroH001() {
    if (!registroH001_) {
        return;
    }
    EscreveLinhaAbertura();
    // The inventory is written when the indicator says there is data, whatever the tree contains.
    if (registroH001_->IND_MOV == imComDados) {
        WriteRegistroH005();
    }
}

void TBloco_H::WriteRegistroH990() {
    if (!registroH990_) {
        return;
    }
    EscreveLinhaFechamento();
}

void TBloco_H::WriteRegistroH005() {
    const TFxVersaoLeiauteSPEDFiscal versao = VersaoLeiaute();
    FormaH005 forma = FormaH005::curta;
    // Below version 104 the profile alone decides and the dates are not looked at: version 103
    // with profile D writes 05. From 104 on, the end of the period decides: one ending on 30 June
    // 2012 gets the short form, one ending on 31 July 2012 the record's own reason.
    if (versao < vlVersao104) {
        // Without a block 0 the profile is unknown, and the short form is used.
        const bool perfilD = Bloco_0() && Bloco_0()->Registro0000().IND_PERFIL == pfPerfilD;
        forma = perfilD ? FormaH005::perfilD : FormaH005::curta;
    } else if (DT_FIN() >= Data(2012, 7, 1)) {
        forma = FormaH005::motivo;
    }
    EscreveLista(registroH001_->RegistroH005, LayoutH005(forma), RegistroH005Count,
                 [this](const TRegistroH005& r) { WriteRegistroH010(r); });
}

// The tests here use the start of the period, while H005 uses its end. A period from 15 June to 31
// July 2012 in version 104 therefore writes the reason in H005 but none of the records below H010.
void TBloco_H::WriteRegistroH010(const TRegistroH005& pai) {
    const bool desde072012 = DT_INI() >= Data(2012, 7, 1);
    const bool complementos = desde072012 && VersaoLeiaute() >= vlVersao104;
    // The extra value depends on the date alone, not on the version: a period starting on 31
    // December 2014 goes without it, one starting a day later has it.
    EscreveLista(pai.RegistroH010, LayoutH010(DT_INI() >= Data(2015, 1, 1)), RegistroH010Count,
                 [this, desde072012, complementos](const TRegistroH010& r) {
                     // H011 needs the date only. A period from July 2012 in version 103 writes
                     // H011 and leaves out H020 and H030, which also need version 104. Records
                     // left out are not reported.
                     if (desde072012) {
                         EscreveLista(r.RegistroH011, LayoutH011(), RegistroH011Count, semFilhos);
                     }
                     if (complementos) {
                         EscreveLista(r.RegistroH020, LayoutH020(), RegistroH020Count, semFilhos);
                         EscreveLista(r.RegistroH030, LayoutH030(), RegistroH030Count, semFilhos);
                     }
                 });
}

}  // namespace tools::sped::efd
