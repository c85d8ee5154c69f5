#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <span>

#include "transport/ciot/library/model/core/ciot_operacoes.h"
#include "transport/ciot/library/xml/core/ciotw.h"

// The e-Frete writer: the SOAP body of the operation named by CIOT.Integradora.Operacao, with
// the namespace prefixes that the envelope declares. Problems never raise: they become alert
// lines of the generator and GerarXml answers false.

namespace transport::ciot {

// One element of an e-Frete request read from a source object: its tag under its prefix, type,
// occurrence, identifier and bounds, its value and the alert's description.
template <class Fonte>
struct TCampoEFrete {
    const char* tag;
    const char* prefixo;
    dfe::TFxTipoCampo tipo;
    int ocorrencias;
    const char* id;
    int min, max;
    QVariant (*valor)(const Fonte&);
    const char* descricao = "";
};

// How one request writes a shared element: its prefix (none: the one in force), identifier,
// bounds and occurrence; without an identifier the request leaves the element out.
struct TUsoCampo {
    const char* prefixo;
    const char* id;
    int min, max;
    int ocorrencias;
};

// An element that the transport-operation request shares with the trip, payment and closing
// requests, with how the transport operation and how the trip request write it.
template <class Fonte>
struct TCampoCompartilhado {
    const char* tag;
    dfe::TFxTipoCampo tipo;
    QVariant (*valor)(const Fonte&);
    TUsoCampo operacao;
    TUsoCampo viagem;
    const char* descricao = "";
    bool desembarque = false;  // of a note: written only by the closing
};

class TCIOTW_eFrete : public TCIOTWClass {
public:
    using TCIOTWClass::TCIOTWClass;

    QString ObterNomeArquivo() override;
    // The request of the current operation into Gerador().ArquivoFormatoXML; true when no
    // alert was recorded. Operations without an e-Frete request give an empty text and true.
    bool GerarXml() override;
    QString NomeClasse() const override;

    int Versao() const { return fversao_; }  // the version last written by GerarIntegradora

    // The address and phones groups: outer prefix P, inner prefix Q, identifiers and bounds.
    struct TFormatoEnderecoTelefones {
        const char* p;
        const char* q;
        const char* idEndereco;
        const char* idCampos[6];  // Bairro, Rua, Numero, Complemento, CEP, CodigoMunicipio
        int cepMin, cepMax;
        int municipioMin, municipioMax;
        const char* idTelefones;
        const char* idTelefone[9];  // Celular, DDD, Numero; Fixo ...; Fax ...
        int ocorrenciasTelefone;
    };

    // One party of the transport-operation request (Destinatario, Contratante, ...).
    struct TParte {
        const char* grupo;
        const TPessoa& (*pessoa)(const TAdicionarOperacao&);
        const char* idGrupo;
        const char* idNome;
        const char* idCpfOuCnpj;
        int cpfMin, cpfMax;
        TFormatoEnderecoTelefones formato;
        const char* idResponsavel;
        const char* descricaoResponsavel;
        const char* idRNTRC;  // Contratante only
    };

    // One row of the transport-operation request: an element (tag set), a group writer
    // (grupo set) or a party (parte 0 or more); left out for the trip kinds of omitidaEm.
    struct TLinhaOperacao {
        int numero;
        TCampoEFrete<TAdicionarOperacao> campo;
        unsigned omitidaEm;  // one bit per TpTipoViagem ordinal
        void (TCIOTW_eFrete::*grupo)();
        int parte;
    };

    // Shapes shared by the trips, notes, payments, bank data and taxes of the transport
    // operation, trip, payment and closing requests (ciotw_efrete_formatos.h).
    struct TFormatoBanco;
    struct TFormatoPagamento;
    struct TFormatoNota;
    struct TFormatoImpostos;

    static std::span<const TParte> Partes();
    static std::span<const TLinhaOperacao> LinhasOperacao();
    // The row numbers of the transport-operation request left out for a trip kind.
    static QList<int> LinhasOmitidas(TpTipoViagem tipo);

private:
    // One request of the dispatch table.
    struct TRequisicao {
        TpOperacao operacao;
        const char* raiz;
        const char* prefixoRaiz;
        const char* requisicao;
        const char* prefixoRequisicao;
        const char* idRequisicao;
        const char* prefixoIdentificacao;  // empty: the request writes its own fields
        int versao;                        // negative: by environment (4 in production, else 3)
        void (TCIOTW_eFrete::*corpo)();
    };

    static const TRequisicao* Requisicao(TpOperacao operacao);

    void Campo(dfe::TFxTipoCampo tipo, const char* id, const char* tag, int min, int max,
               int ocorrencias, const QVariant& valor, const QString& descricao = QString());
    // A row's element, under the row's prefix or, when given, under that one.
    template <class Fonte>
    void Campo(const TCampoEFrete<Fonte>& c, const Fonte& fonte, const char* prefixo = nullptr) {
        Gerador().Prefixo = QString::fromUtf8(prefixo ? prefixo : c.prefixo);
        Campo(c.tipo, c.id, c.tag, c.min, c.max, c.ocorrencias, c.valor(fonte),
              QString::fromUtf8(c.descricao));
    }
    // A shared element as the transport operation (daOperacao) or the trip request writes
    // it, under the given prefix when there is one.
    template <class Fonte>
    void Campo(const TCampoCompartilhado<Fonte>& c, const Fonte& fonte, bool daOperacao,
               const char* prefixo = nullptr) {
        const TUsoCampo& u = daOperacao ? c.operacao : c.viagem;
        if (!u.id)
            return;
        if (prefixo || u.prefixo)
            Gerador().Prefixo = QString::fromUtf8(prefixo ? prefixo : u.prefixo);
        Campo(c.tipo, u.id, c.tag, u.min, u.max, u.ocorrencias, c.valor(fonte),
              QString::fromUtf8(c.descricao));
    }
    // A credential: its length alerts show "[***]" instead of the value.
    void CampoSigiloso(const char* id, const char* tag, int min, int max, int ocorrencias,
                       const QString& valor);
    void Grupo(const char* tag, const char* id = "");
    void FimGrupo(const char* tag);

    void GerarIntegradora(int versao, const char* prefixo);
    void GerarEndereco(const TEndereco& endereco, const TFormatoEnderecoTelefones& f);
    void GerarTelefones(const TTelefones& telefones, const TFormatoEnderecoTelefones& f);
    // Both, as the owner's and the driver's registrations write them.
    void GerarEnderecoETelefonesCadastro(const TEndereco& endereco, const TTelefones& telefones);
    void GerarTelefone(const char* grupo, const TTelefone& telefone, const char* const* ids,
                       int ocorrencias);
    void GerarPlacasVeiculos(const QString& prefixo);
    // The note list of the unloading and settlement requests; ids: NotasFiscais, NotaFiscal,
    // Numero, Serie, QuantidadeDaMercadoriaNoDesembarque.
    void GerarNotas(const TNotaFiscalCollection& notas, const char* const* ids);

    // The code of a declared operation (and a payment's identifier) as the requests on it
    // write them.
    void GerarCodigoOperacao(const QString& codigo);
    void GerarPagamentoDaOperacao(const QString& codigo, const QString& idPagamento);

    void GerarLogin();
    void GerarLogout();
    void GerarCadastroProprietario();
    void GerarCadastroVeiculo();
    void GerarCadastroMotorista();
    void GerarObterCodigoIOT();
    void GerarObterPdf();
    void GerarRetificacao();
    void GerarCancelamento();
    void GerarCancelamentoPagamento();
    void GerarAlteracaoDataLiberacao();
    void GerarQuantidadeDesembarque();
    void GerarPagamentoQuitacao();
    void GerarNada();

    // The transport-operation request and its group writers.
    void GerarAdicionarOperacao();
    void GerarViagens();
    void GerarImpostos();
    void GerarPagamentos();
    void GerarContratado();
    void GerarMotorista();
    void GerarParte(const TParte& parte);
    void GerarPlacasAdicionar();
    void GerarObservacoesAoTransportador();
    void GerarObservacoesAoCredenciado();
    void GerarEntregaDocumentacao();
    void GerarContratantesCargaFracionada();
    void GerarMensagens(const TMensagemCollection& mensagens, const char* grupo, const char* id,
                        const char* idItem);

    // The trip, payment and closing requests and their group writers.
    void GerarAdicionarViagem();
    void GerarAdicionarPagamento();
    void GerarEncerramento();
    void GerarViagensAdicionarViagem();
    void GerarViagensEncerramento();
    // Opens a trip's group under prefixo and writes the trip's shared fields as the transport
    // operation (daOperacao) or the trip request uses them; the closing's without the distance
    // and the coordinates.
    void AbrirViagem(const TViagemCollectionItem& v, const char* prefixo, const char* grupo,
                     const char* id, bool daOperacao, bool comCoordenadas);
    // A trip of the trip request and of the closing: its "Viagem" group opened under prefixo
    // with the shared fields, then the values, the payment type and the bank data (only for a
    // bank transfer when soTransferencia) under prefixoPagamento; a note under its group.
    void AbrirViagemComPagamento(const TViagemCollectionItem& v, const char* prefixo,
                                 bool comCoordenadas, const char* prefixoPagamento,
                                 const TFormatoBanco& banco, bool soTransferencia);
    void GerarNotaDaViagem(const TNotaFiscalCollectionItem& n, const char* grupo,
                           const char* prefixo, const TFormatoNota& f);
    // The "Pagamentos" group of the trip, payment and closing requests.
    void GerarListaPagamentos(const TPagamentoCollection& pagamentos, const char* prefixo,
                              const TFormatoPagamento& f);
    void GerarImpostosEncerramento();

    void GerarValores(const TValoresOT& valores, const char* prefixo, int primeiroId,
                      bool outrosSeInformados);
    void GerarInformacoesBancarias(const TInformacoesBancarias& banco, const TFormatoBanco& f);
    void GerarPagamento(const TPagamentoCollectionItem& p, const TFormatoPagamento& f);
    void GerarCamposNota(const TNotaFiscalCollectionItem& n, const TFormatoNota& f);
    // A tolerance or margin group; ids: the group, Tipo, Valor.
    void GerarProporcao(const TToleranciaDePerdaDeMercadoria& t, const char* grupo,
                        const char* const* ids);
    void GerarTolerancia(const TToleranciaDePerdaDeMercadoria& t, const char* prefixo,
                         const char* const* ids);
    void GerarCamposImpostos(const TImpostos& i, const TFormatoImpostos& f);

    int fversao_ = 0;
};

}  // namespace transport::ciot
