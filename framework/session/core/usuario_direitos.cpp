/*
 * Finds a user's right on a menu command by linear search and turns it into permissions; a missing
 * right and an inactive one both give no access, whatever the other flags say.
 */
#include "framework/session/core/usuario_direitos.h"

namespace framework {

IUsuarioDireito TUsuarioDireitos::New() {
    auto direito = std::make_shared<TUsuarioDireito>();
    // List and caller share this object, so flags set through the returned pointer show in the
    // list.
    FItens.append(direito);
    return direito;
}

IUsuarioDireito TUsuarioDireitos::Procurar(const QString& menu) const {
    for (const auto& direito : FItens) {
        // SetItems can store a null entry, hence the first test.
        if (direito && direito->Menu() == menu) {
            return direito;
        }
    }
    return nullptr;
}

bool DireitoAtivo(const TUsuarioDireitos& direitos, const QString& menu) {
    const IUsuarioDireito direito = direitos.Procurar(menu);
    return direito != nullptr && direito->Ativo();
}

TPermissaoMenu PermissaoDoMenu(bool master, const TUsuarioDireitos& direitos, const QString& menu) {
    if (master) {
        return {true, true, true, true, true};
    }
    const auto direito = direitos.Procurar(menu);
    if (!direito || !direito->Ativo()) {
        return {};
    }
    return {true, direito->Inserir(), direito->Alterar(), direito->Excluir(),
            direito->GerarArquivo()};
}

}  // namespace framework
