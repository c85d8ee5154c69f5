#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// The plain records the import data module exchanges with the wizard and the product screens.
namespace tools::nfeimport {

struct TCodigoFornecedor {
    int IdFornecedor = 0;
    QString Codigo;  // the supplier's own product code
};

struct TProduto {
    int IdProduto = 0;  // 0: no product
    QDateTime DataEntrada;
    QString Descricao;
    double ValorUnitario = 0;
    QString Unidade;
    QString CST;  // CST B of an existing product
    int CstA = 0;
    QString CstB;
    int TipoServico = 0;
    QString SituacaoTributaria;  // T, I, N, F or S
    double BaseIcms = 0;
    double Aliquota = 0;
    QString NCM;
    QString CEST;
    QString CSOSN;
    QString CodigoBarra;
    TCodigoFornecedor CodigoFornecedor;
    double Quantidade = 0;  // stock units of the note line
    double VlrDesconto = 0, VlrFrete = 0, VlrAcrescimo = 0, VlrIPI = 0, VlrDespesa = 0,
           VlrDifal = 0, VlrFCP = 0, VlrICMSST = 0;
    double VlrUntMaisImpostos = 0;
    bool ControlaSerie = false;
};

inline void LimparCodigoFornecedor(TCodigoFornecedor& c) {
    c = TCodigoFornecedor{};
}
inline void LimparProduto(TProduto& p) {
    p = TProduto{};
}

// The supplier as the note's issuer gives it; IdFornecedor 0 when not registered yet.
struct TFornecedor {
    int IdFornecedor = 0;
    QString RazaoSocial, NomeFantasia, CnpjCpf, IeRg, Endereco, Numero, Complemento, Bairro, Cidade,
        Uf, Cep, Telefone;
};

struct TGrade {
    int IdGrade = 0;
    int IdProduto = 0;
    QString Cor;
    QString Tamanho;
};

// The grade rows of one product, in the order read.
class TLista {
public:
    int Count() const { return int(itens_.size()); }
    const TGrade& Items(int indice) const { return itens_.at(indice); }
    TGrade& Items(int indice) { return itens_[indice]; }
    TGrade& New(int idGrade, int idProduto, const QString& tamanho, const QString& cor) {
        itens_.append(TGrade{idGrade, idProduto, cor, tamanho});
        return itens_.last();
    }
    void Clear() { itens_.clear(); }

private:
    QVector<TGrade> itens_;
};

// The wizard's picker of the XML file.
inline const QString kTituloArquivoNFe =
    QStringLiteral("Selecionar arquivo de nota fiscal eletrônica");
inline const QString kFiltroArquivoNFe = QStringLiteral("Arquivos XML|*.xml");
inline const QString kExtensaoArquivoNFe = QStringLiteral(".XML");

// The five start-up switches: each is on exactly when its argument is "/1".
struct TChavesImportacao {
    bool PesquisaSomentePorReferencia = false;
    bool IgnorarGrade = false;
    bool FechaNota = false;
    bool DeletaNota = false;
    bool DeletaArquivoXML = false;
};
// The arguments after the program's name.
TChavesImportacao LerChavesImportacao(const QStringList& argumentos);

// The text of the wait window at a status of the NF-e component (its value in the library's
// order); empty for idle and for the statuses after the e-mail, which show nothing.
QString TextoEsperaNFe(int status);

}  // namespace tools::nfeimport
