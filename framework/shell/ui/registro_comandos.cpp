/*
 * Keeps the commands and the screen factories in hash tables, with names lowered by Chave on both
 * writing and reading so that case does not matter. Lists, reports and single windows have
 * separate tables, so one class name can stand in more than one.
 */
#include "framework/shell/ui/registro_comandos.h"

namespace framework {

void TRegistroComandos::Registrar(const QString& botao, TAcao acao) {
    // Registering the same name again replaces the earlier handler.
    FAcoes.insert(Chave(botao), std::move(acao));
}

TRegistroComandos::TAcao TRegistroComandos::Acao(const QString& botao) const {
    // An unknown button yields an empty function, which must be tested before it is called.
    return FAcoes.value(Chave(botao));
}

bool TRegistroComandos::PossuiAcao(const QString& botao) const {
    // Tests the function itself, not the key: a button registered with an empty handler counts as
    // having none.
    return bool(FAcoes.value(Chave(botao)));
}

void TRegistroComandos::RegistrarTelaLista(const QString& classe, TFabricaTela fabrica) {
    FListas.insert(Chave(classe), std::move(fabrica));
}

void TRegistroComandos::RegistrarTelaRelatorio(const QString& classe, TFabricaTela fabrica) {
    FRelatorios.insert(Chave(classe), std::move(fabrica));
}

void TRegistroComandos::RegistrarJanelaUnica(const QString& classe, TFabricaTela fabrica) {
    FUnicas.insert(Chave(classe), std::move(fabrica));
}

TRegistroComandos::TFabricaTela TRegistroComandos::TelaLista(const QString& classe) const {
    return FListas.value(Chave(classe));
}

TRegistroComandos::TFabricaTela TRegistroComandos::TelaRelatorio(const QString& classe) const {
    return FRelatorios.value(Chave(classe));
}

TRegistroComandos::TFabricaTela TRegistroComandos::JanelaUnica(const QString& classe) const {
    return FUnicas.value(Chave(classe));
}

}  // namespace framework
