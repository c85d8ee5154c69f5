#pragma once

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/forms/ui/frm_basica_busca.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "registrations/carriers/store/sessao_transportadora.h"
#include "registrations/carriers/ui/frm_transportadora_cadastro.h"
#include "registrations/customers/ui/fra_seletor_registro.h"
#include "registrations/suppliers/ui/lista_cadastro_endereco.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class QLineEdit;

namespace framework {
class TBuscaDataset;
}
namespace platform::db {
class Connection;
}

namespace registrations {

std::uint64_t VersaoListaTransportadoras();
std::uint64_t IncrementarVersaoListaTransportadoras();

inline const QString kMenuTransportadoras = QStringLiteral("btnCadTransportadora");

// The state of a carrier's save as the list's deletion reads it.
framework::TConfirmacaoCadastro ConfirmacaoDe(const TResultadoGravacaoTransportadora& r);

// "Transportadoras": every carrier, searched in memory; new, edit and delete through the
// embedded carrier edit tab and the carrier session, as the supplier list does.
class TfrmTransportadoraManutencao
    : public TfrmListaCadastroEndereco<TfrmTransportadoraManutencao, TTransportadoraSessaoFireDAC,
                                       TfrmTransportadoraCadastro> {
    Q_OBJECT
public:
    inline static const QString kMenu = kMenuTransportadoras;

    explicit TfrmTransportadoraManutencao(QWidget* parent = nullptr);
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

protected:
    void CarregarLista(platform::db::Connection& Conexao,
                       platform::db::MemoryTable& Destino) override;
    void ListaAlterada() override;
};

// "Buscar transportadora": every carrier loaded once and filtered in memory while typing
// (code or part of the legal name).
class TfrmTransportadoraBusca : public framework::TfrmBasicaBusca {
    Q_OBJECT
public:
    explicit TfrmTransportadoraBusca(QWidget* parent = nullptr);
    ~TfrmTransportadoraBusca() override;

    // The chosen carrier's code; 0 when cancelled or when the list could not be loaded
    // ("Não foi possível carregar as transportadoras: " and the error).
    static int Selecionar(QWidget* Proprietario);

    // Loads every carrier (errors propagate).
    void Carregar();
    void FiltrarTexto(const QString& Texto);

    QLineEdit* edtBusca = nullptr;
    platform::db::MemoryTable& Lista = Dados;

protected:
    void btConfirmaClick() override;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<framework::TBuscaDataset> FBusca;
    int FCodigo = 0;
};

class TfraSeletorTransportadora : public TfraSeletorRegistro<TfraSeletorTransportadora> {
    Q_OBJECT
public:
    explicit TfraSeletorTransportadora(QWidget* parent = nullptr);
    // Binds the frame to the field and loads its own list of carriers.
    void ConfigurarTransportadora(platform::db::MemoryTable* Fonte, const QString& Campo,
                                  framework::TNotificacao SelecaoAlterada = {});
};

}  // namespace registrations
