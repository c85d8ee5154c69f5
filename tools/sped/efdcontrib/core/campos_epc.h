#pragma once

#include <QString>
#include <functional>

#include "platform/base/currency.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/txt/core/layout_registro.h"

// The field builders the EFD Contribuições blocks share: every date is empty without a date,
// codes come from their tables, N fields take the block's mask, VN fields are empty without a
// value and V fields carry their fixed decimals.
namespace tools::sped::efdcontrib {

template <class R>
struct CamposEpc : tools::sped::Campos<R> {
    using Base = tools::sped::Campos<R>;
    using Campo = typename Base::Campo;
    using TFxTXTClass = tools::sped::TFxTXTClass;

    template <class A>
    static Campo Data(const char* nome, A acesso) {
        return Base::Livre(nome, [acesso](const TFxTXTClass& e, const R& r) {
            return e.LFill(tools::sped::DataSped{std::invoke(acesso, r)},
                           QStringLiteral("ddmmyyyy"), true);
        });
    }
    // The code of a value: `codigo` turns the member into its text.
    template <class A, class F>
    static Campo Codigo(const char* nome, A acesso, F codigo) {
        return Base::Livre(nome, [acesso, codigo](const TFxTXTClass& e, const R& r) {
            return e.LFill(codigo(std::invoke(acesso, r)));
        });
    }
    // The code of a value from its table (efdcontrib::Codigo).
    template <class A>
    static Campo CodigoTabela(const char* nome, A acesso) {
        return Base::Livre(nome, [acesso](const TFxTXTClass& e, const R& r) {
            return e.LFill(efdcontrib::Codigo(std::invoke(acesso, r)));
        });
    }
    // N: a number with the block's mask; N? when `vazioSeZero`.
    template <class A>
    static Campo N(const char* nome, A acesso, bool vazioSeZero = false) {
        return Base::Numero(nome, acesso, 2, vazioSeZero);
    }
    // Fd of an amount: exactly `decimais` decimals.
    template <class A>
    static Campo F(const char* nome, A acesso, int decimais) {
        return Base::Livre(nome, [acesso, decimais](const TFxTXTClass& e, const R& r) {
            return e.DFill(platform::base::Currency(std::invoke(acesso, r)).ToDouble(), decimais);
        });
    }
    // VN: empty without a value, else as N.
    template <class A>
    static Campo VN(const char* nome, A acesso) {
        return Base::Valor(nome, acesso, 0, 2);
    }
    // Vd: empty without a value, else with exactly `decimais` decimals.
    template <class A>
    static Campo V(const char* nome, A acesso, int decimais) {
        return Base::ValorDecimais(nome, acesso, decimais);
    }
};

// The line of a process reference of any block (C111, A111, D209, F129, 1809 and the like):
// the number and the code of its origin. Raises EFxSPEDPisCofinsException for a record type
// that is not one.
const tools::sped::LayoutRegistro<TRegistroProcesso>& LayoutProcesso(const char* codigo);

// The error of a New operation whose parent record is missing.
inline EFxSPEDPisCofinsException SemPai(const char* filho, const char* pai) {
    return EFxSPEDPisCofinsException(
        QStringLiteral("O registro %1 deve ser filho do registro %2, e não existe nenhum %2 pai!")
            .arg(QLatin1String(filho), QLatin1String(pai)));
}

// The PIS (C501, D501) and COFINS (C505, D505) lines of a bill's items by CST.
tools::sped::LayoutRegistro<TRegistroPisConta> LayoutPisConta(const char* codigo);
tools::sped::LayoutRegistro<TRegistroCofinsConta> LayoutCofinsConta(const char* codigo);

}  // namespace tools::sped::efdcontrib
