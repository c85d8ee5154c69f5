/*
 * Loads a received note's XML into an NF-e session, asks for the print format in a tab over the
 * list window, and prints with a preview once the format is confirmed. Loading fails by exception
 * before a tab is opened, while printing happens later, in the tab's callback. The session is
 * shared with that callback, which keeps the loaded note alive until then.
 */
#include "invoicing/telas/ui/visualizar_danfe_recebida.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"
#include "platform/base/erro.h"
#include "platform/db/errors.h"

#include <QPointer>
#include <stdexcept>

namespace invoicing {

using framework::TMensagemControl;

void VisualizarDANFERecebida(framework::TfrmBasicaManutencao& Lista, const QByteArray& XML,
                             std::shared_ptr<TSessaoNFeFx> Sessao, const QString& Orientacao) {
    auto& notas = Sessao->FxNFe.NotasFiscais();
    // Notes left from earlier use of the session would otherwise pass the count check below and be
    // printed too.
    notas.Clear();
    bool carregada = false;
    try {
        carregada = notas.LoadFromString(QString::fromUtf8(XML));
    } catch (const std::exception&) {
        // A parse exception ends in the same message as a false result or an XML without notes.
        carregada = false;
    }
    if (!carregada || notas.Count() == 0)
        throw platform::base::EErro(
            QString::fromUtf8("Não foi possível ler a nota fiscal eletrônica selecionada."));
    Sessao->FxNFeDANFeRL1.MostraPreview = true;
    auto* aba = new TfrmNFeTipoImpressaoDFe(&Lista, Orientacao);
    QPointer<TfrmNFeTipoImpressaoDFe> formato(aba);
    QPointer<framework::TfrmBasicaManutencao> lista(&Lista);
    Lista.MostrarCadastro(
        aba,
        [formato, lista, Sessao] {
            if (!formato || !lista)
                return;
            // The format is read from the tab before the list closes it, as closing may destroy
            // the tab.
            formato->AplicarFormato(Sessao->FxNFeDANFeRL1);
            lista->EncerrarCadastro();
            try {
                Sessao->FxNFe.NotasFiscais().Imprimir();
            } catch (const std::exception& e) {
                // The function that opened the tab has already finished, so a printing failure is
                // shown here instead of being thrown to its caller.
                TMensagemControl::ShowErro(platform::db::ErrorText(e));
            }
        },
        [lista] {
            if (lista)
                lista->EncerrarCadastro();
        });
}

void VisualizarDANFERecebida(QWidget* Dono, const QByteArray& XML) {
    auto* lista = qobject_cast<framework::TfrmBasicaManutencao*>(Dono);
    // A wrong owner is a programming error, hence a logic_error instead of the user-facing EErro,
    // raised before a session is created.
    if (!lista)
        throw std::logic_error("the DANFE of a received note opens from a list window");
    std::shared_ptr<TSessaoNFeFx> sessao = TSessaoNFeFx::CriarConfigurada();
    VisualizarDANFERecebida(*lista, XML, std::move(sessao),
                            dfe::OrientacaoDANFEProposta(framework::kDefinicaoConexao));
}

}  // namespace invoicing
