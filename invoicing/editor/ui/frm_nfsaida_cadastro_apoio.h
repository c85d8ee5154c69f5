#pragma once

// Helpers the outgoing-note editor's translation units share: the test hooks, the reading and
// formatting of amounts and the filling of its combos and option groups.

#include "invoicing/editor/ui/frm_nfsaida_cadastro.h"
#include "platform/base/currency.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QWidget;

namespace invoicing::tela_nfsaida {

std::function<QDate()>& Hoje();
TfrmNFSaidaCadastro::TCriarEditorItem& CriacaoEditorItem();
TfrmNFSaidaCadastro::TProcurarReferencia& ProcuraReferencia();
std::function<std::vector<TCupomReferencia>()>& ProcuraCupom();
TEdicaoNFSaida::TEscolhaItensDevolucao& EscolhaDevolucao();

platform::base::Currency LerValor(const QString& texto);
platform::base::Currency ComoDinheiro(const QVariant& v);
// ",#0.00": thousands grouped, two decimals.
QString Formatar(platform::base::Currency c);
QString ChaveEmGrupos(const QString& chave);
void Preencher(QComboBox* combo, const std::vector<TOpcaoNFSaida>& opcoes, bool vazio = true);
void Selecionar(QComboBox* combo, const QVariant& codigo);
QButtonGroup* Opcoes(QWidget* pai, QGroupBox*& grupo, const QString& titulo,
                     const QList<QPair<QString, QString>>& itens, const char* nome);
QString CodigoOpcao(QButtonGroup* g);
void MarcarOpcao(QButtonGroup* g, const QString& codigo);
bool Sim(QWidget* pai, const QString& titulo, const QString& mensagem, int botaoDefault = 0);
QString NomeUsuario();

}  // namespace invoicing::tela_nfsaida
