#pragma once

#include "dfe/config/core/campos_ini.h"
#include "dfe/config/core/configuracoes.h"
#include "platform/base/ini_file.h"

namespace dfe {

// A settings group of a document library: the core's group Base with the library's own keys,
// the field table Grupo::Campos() (in file order, after the core's, in the same INI section).
// Assign copies the table's fields only from a group of the same class; Grupo befriends this
// class when its table is private.
template <class Grupo, class Base>
class TGrupoComCampos : public Base {
public:
    using Base::Base;

    void Assign(const Base& source) override {
        Base::Assign(source);
        if (const auto* s = dynamic_cast<const Grupo*>(&source))
            ini::Copiar(Proprio(), *s, Grupo::Campos());
    }
    void GravarIni(platform::base::TIniFile& ini) const override {
        Base::GravarIni(ini);
        ini::Gravar(static_cast<const Grupo&>(*this), Grupo::Campos(), ini,
                    this->owner_->SessaoIni);
    }
    void LerIni(const platform::base::TIniFile& ini) override {
        Base::LerIni(ini);
        ini::Ler(Proprio(), Grupo::Campos(), ini, this->owner_->SessaoIni);
    }

private:
    Grupo& Proprio() { return static_cast<Grupo&>(*this); }
};

}  // namespace dfe
