#pragma once

#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <functional>

// The reading of a supplier NF-e into the wizard: the file or text is loaded into the data
// module's NF-e component and checked (one note, its own authorisation, a signature of the
// issuer's certificate over what is read), then its header, supplier and totals go into one
// plain record of the page values and its installments and items into the item working set,
// every item matched to a product and its taxes translated into the company's entry view.
namespace tools::nfeimport {

class TdtmConexao;
class TItensNotaImportacao;

namespace mensagens_leitura {
inline const QString kCarregar = QStringLiteral("Não foi possível ler o arquivo XML informado.");
inline const QString kSemProtocolo = QStringLiteral(
    "Arquivo de nota eletrônica informado não possui protocolo de autorização, não é possivel "
    "continuar.");
inline const QString kAssinatura = QStringLiteral(
    "Assinatura digital da nota fiscal eletrônica inválida, não é possível continuar.<br>%1");
inline const QString kNenhumaNota = QStringLiteral(
    "Nenhuma nota fiscal eletrônica foi carregada, informa o caminho para o arquivo XML antes de "
    "continuar.");
inline const QString kDestinatario =
    QStringLiteral("CNPJ do destinatário da nota fiscal eletrônica diferente do CNPJ da empresa.");
inline const QString kInserirProduto =
    QStringLiteral("Erro ao inserir produto %1\n\nDescrição do erro: \n%2");
inline const QString kLeitura =
    QStringLiteral("Ocorreu o seguinte erro ao ler os dados do XML:<br>%1");
inline const QString kAvisoCodigosBarras = QStringLiteral(
    "Os códigos de barras abaixo já pertencem a outros produtos e não foram transferidos:<br>");
inline const QString kEsperaNota = QStringLiteral("Carregando dados da nota eletrônica...");
inline const QString kEsperaDuplicatas = QStringLiteral("Carregando duplicatas...");
inline const QString kEsperaMercadorias = QStringLiteral("Carregando mercadorias/serviços...");
inline const QString kContadorItens = QStringLiteral("Itens: %1");
}  // namespace mensagens_leitura

// The largest file taken: four times the 500 KB the authority accepts for one sending.
inline constexpr qint64 kTamanhoMaximoXmlNFe = 2 * 1024 * 1024;

// What the wizard's pages show of the note read.
struct TDadosNotaLida {
    // Header.
    int Numero = 0;
    int Serie = 0;
    QDateTime Emissao;
    QDateTime Entrada;
    QString Chave;  // in groups of four digits
    QString Protocolo;
    QString NaturezaOperacao;
    // Supplier, as displayed.
    QString RazaoSocial, NomeFantasia, CnpjCpf, IeRg, Endereco, NumeroEndereco, Complemento, Bairro,
        Cidade, Uf, Cep, Telefone;
    int CodigoCidade = 0;
    int IdFornecedor = 0;  // 0: not registered
    // Totals.
    platform::base::Currency Frete, Seguro, Outros, Ipi, BaseIcms, Icms, BaseSt, ValorSt, Desconto,
        Produtos, TotalNota;
    bool PossuiDuplicatas = false;
    int QuantidadeItens = 0;
    QString ContadorItens;  // "Itens: %d"
};

class TLeituraNFeImportacao {
public:
    TLeituraNFeImportacao(TdtmConexao& dtm, TItensNotaImportacao& itens);

    // The config.ini setting [IMPORTAR_NFE] UtilizarDataAtualParaDataEntrada.
    bool UtilizarDataAtualParaDataEntrada = false;
    // Today's date and time (the clock of the entry date).
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };
    // The wizard's own clearing (its edits and first page), run whenever the reading clears.
    std::function<void()> LimparAssistente;

    const TDadosNotaLida& Dados() const { return dados_; }

    // A regular file of at most kTamanhoMaximoXmlNFe, then as CarregarTexto.
    void CarregarArquivo(const QString& caminho);
    // Loads exactly one note into the component and checks its authorisation and signature;
    // then reads it. Any failure raises a database error and leaves the wizard cleared.
    void CarregarTexto(const QString& xml);
    // The reading of the loaded note (steps of the wizard's loading).
    void LerNota();
    // The wizard's data cleared: page values, the supplier key, the working set.
    void Limpar();

private:
    void Carregar(const QString& xml);
    void LerComEspera();
    void LerItens();

    TdtmConexao& dtm_;
    TItensNotaImportacao& itens_;
    TDadosNotaLida dados_;
};

}  // namespace tools::nfeimport
