#include "tools/sped/efdcontrib/core/bloco_i.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"

namespace tools::sped::efdcontrib {

using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;
using tools::sped::efd::CNPJValido;

namespace {

// A process of block I: its origin as one character, a blank for none (which the trimmed,
// zero-padded field writes "0").
const LayoutRegistro<TRegistroProcesso>& LayoutProcessoI(const char* codigo) {
    using C = CamposEpc<TRegistroProcesso>;
    // The three process records differ in their code alone, so one builder serves them all.
    static const auto montar = [](const char* c) {
        return LayoutRegistro<TRegistroProcesso>{
            QLatin1String(c),
            {C::Texto("NUM_PROC", &TRegistroProcesso::NUM_PROC),
             C::Livre("IND_PROC", [](const TFxTXTClass& e, const TRegistroProcesso& r) {
                 const QString codigo = OrigemProcessoParaTexto(r.IND_PROC);
                 return e.LFill(codigo.isEmpty() ? QStringLiteral(" ") : codigo, 1);
             })}};
    };
    static const LayoutRegistro<TRegistroProcesso> i199 = montar("I199");
    static const LayoutRegistro<TRegistroProcesso> i299 = montar("I299");
    static const LayoutRegistro<TRegistroProcesso> i399 = montar("I399");
    const QLatin1String pedido(codigo);
    // A code other than I199 or I299 gets the I399 table, so a further process record needs its
    // own static and its own branch here.
    return pedido == i199.codigo ? i199 : pedido == i299.codigo ? i299 : i399;
}

const LayoutRegistro<TRegistroI010>& LayoutI010() {
    using C = CamposEpc<TRegistroI010>;
    static const LayoutRegistro<TRegistroI010> l{
        QStringLiteral("I010"),
        {C::Texto("CNPJ", &TRegistroI010::CNPJ, 14),
         C::Inteiro("IND_ATIV", &TRegistroI010::IND_ATIV, 2),
         C::Texto("INFO_COMPL", &TRegistroI010::INFO_COMPL)}};
    return l;
}

// One CST field covers both taxes here, while block M has a separate one for each tax. The amounts
// of this block are double, not Currency.
const LayoutRegistro<TRegistroI100>& LayoutI100() {
    using C = CamposEpc<TRegistroI100>;
    using R = TRegistroI100;
    static const LayoutRegistro<TRegistroI100> l{
        QStringLiteral("I100"),
        {C::N("VL_REC", &R::VL_REC),
         C::Codigo("CST_PIS_COFINS", &R::CST_PIS_COFINS, &CstPisCofinsParaTexto),
         C::N("VL_TOT_DED_GER", &R::VL_TOT_DED_GER), C::N("VL_TOT_DED_ESP", &R::VL_TOT_DED_ESP),
         C::N("VL_BC_PIS", &R::VL_BC_PIS), C::N("ALIQ_PIS", &R::ALIQ_PIS),
         C::N("VL_PIS", &R::VL_PIS), C::N("VL_BC_COFINS", &R::VL_BC_COFINS),
         C::N("ALIQ_COFINS", &R::ALIQ_COFINS), C::N("VL_COFINS", &R::VL_COFINS),
         C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroI200>& LayoutI200() {
    using C = CamposEpc<TRegistroI200>;
    using R = TRegistroI200;
    static const LayoutRegistro<TRegistroI200> l{
        QStringLiteral("I200"),
        {C::Texto("NUM_CAMPO", &R::NUM_CAMPO, 2), C::Texto("COD_DET", &R::COD_DET, 5),
         C::N("DET_VALOR", &R::DET_VALOR), C::Texto("COD_CTA", &R::COD_CTA),
         C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

const LayoutRegistro<TRegistroI300>& LayoutI300() {
    using C = CamposEpc<TRegistroI300>;
    using R = TRegistroI300;
    static const LayoutRegistro<TRegistroI300> l{
        QStringLiteral("I300"),
        {C::Texto("COD_COMP", &R::COD_COMP), C::N("DET_VALOR", &R::DET_VALOR),
         C::Texto("COD_CTA", &R::COD_CTA), C::Texto("INFO_COMPL", &R::INFO_COMPL)}};
    return l;
}

}  // namespace

// Also run by the constructor. The list and the written count must be reset together: a count kept
// from the old list would not fit the new one. Replacing the list destroys the old tree, so
// pointers returned by earlier New calls are no longer valid.
void TBloco_I::CriaRegistrosDoBloco() {
    i010_ = std::make_unique<TListaRegistros<TRegistroI010>>();
    i010Escritos_ = 0;
}

TRegistroI100* TBloco_I::RegistroI100New() {
    TRegistroI010* i010 = i010_->Ultimo();
    // Tested before anything is created, so a failed call leaves the tree as it was.
    if (!i010) {
        throw SemPai("I100", "I010");
    }
    return i010->RegistroI100.New();
}

// Finds the parent for the I199 and I200 records. A missing I010 and a missing I100 raise the same
// exception, naming I100 as the absent parent; filho serves just that message.
TRegistroI100& TBloco_I::UltimoI100(const char* filho) const {
    TRegistroI010* i010 = i010_->Ultimo();
    TRegistroI100* i100 = i010 ? i010->RegistroI100.Ultimo() : nullptr;
    if (!i100) {
        throw SemPai(filho, "I100");
    }
    return *i100;
}

// UltimoI100 raises first when the level above is missing, so the exception here means that the
// last I100 has no I200 yet.
TRegistroI200& TBloco_I::UltimoI200(const char* filho) const {
    TRegistroI200* i200 = UltimoI100(filho).RegistroI200.Ultimo();
    if (!i200) {
        throw SemPai(filho, "I200");
    }
    return *i200;
}

TRegistroI199* TBloco_I::RegistroI199New() {
    return UltimoI100("I199").RegistroI199.New();
}
TRegistroI200* TBloco_I::RegistroI200New() {
    return UltimoI100("I200").RegistroI200.New();
}
TRegistroI299* TBloco_I::RegistroI299New() {
    return UltimoI200("I299").RegistroI299.New();
}
TRegistroI300* TBloco_I::RegistroI300New() {
    return UltimoI200("I300").RegistroI300.New();
}
TRegistroI399* TBloco_I::RegistroI399New() {
    // Just the last I200 is searched: after I200, I300 and a second I200, an I399 is refused,
    // because the second I200 has no I300.
    TRegistroI300* i300 = UltimoI200("I399").RegistroI300.Ultimo();
    if (!i300) {
        throw SemPai("I399", "I300");
    }
    return i300->RegistroI399.New();
}

void TBloco_I::WriteRegistros() {
    // The establishment line and its revenues are separate callbacks, so that revenues added later
    // to the last establishment can be written without repeating its I010.
    PassadaEstabelecimentos(
        *i010_, i010Escritos_,
        [this](TRegistroI010& i010) {
            // The result of the check is not used to decide whether the line below is written.
            Check(CNPJValido(i010.CNPJ),
                  QStringLiteral("(I-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"),
                  i010.CNPJ);
            Linha(MontaLinha(*this, LayoutI010(), i010));
        },
        [this](TRegistroI010& i010) { WriteRegistroI100(i010); });
}

// Writes depth first, each record before its children. An I100 with one process and two I200, the
// second with an I300, gives I100, I199, I200, I200, I300.
void TBloco_I::WriteRegistroI100(TRegistroI010& i010) {
    for (const auto& i100 : i010.RegistroI100) {
        Linha(MontaLinha(*this, LayoutI100(), *i100));
        for (const auto& x : i100->RegistroI199) {
            Linha(MontaLinha(*this, LayoutProcessoI("I199"), *x));
        }
        for (const auto& i200 : i100->RegistroI200) {
            Linha(MontaLinha(*this, LayoutI200(), *i200));
            for (const auto& x : i200->RegistroI299) {
                Linha(MontaLinha(*this, LayoutProcessoI("I299"), *x));
            }
            for (const auto& i300 : i200->RegistroI300) {
                Linha(MontaLinha(*this, LayoutI300(), *i300));
                for (const auto& x : i300->RegistroI399) {
                    Linha(MontaLinha(*this, LayoutProcessoI("I399"), *x));
                }
                // Clears a child list whose loop has ended, never the list being walked.
                i300->RegistroI399.Clear();
            }
            i200->RegistroI300.Clear();
        }
    }
    // This drops the I100 records with the I199, I200 and I299 lists they still hold. New calls
    // below I100 then raise until another I100 is created.
    i010.RegistroI100.Clear();
}

QList<QPair<QString, int>> TBloco_I::Contagens() const {
    QList<QPair<QString, int>> c;
    // The counts are of lines written, not of records held, so they stay right after the lists
    // have been cleared.
    for (const char* t : {"I010", "I100", "I199", "I200", "I299", "I300", "I399"}) {
        c.append({QLatin1String(t), LinhasDoRegistro(QLatin1String(t))});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
